#pragma once

#include <deque>
#include <optional>

#include "client/battle/character/character.h"
#include "client/battle/character/character_component.h"

namespace Engine {
class Animator;
}

namespace Code::Battle {

class ISTarget;

/// Tells the animator how fast the character goes and what state it is in, and glides an attacker to its place.
class AnimationController final : public CharacterComponent {
public:
    static void Describe(Engine::Schema<AnimationController>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::AnimationController; }

    void SetAttackAnimation(bool value) { SetFlag("In_Attack_b", _inAttackAnim, value); }
    void SetTiredAnimation(bool value) { SetFlag("Fatigue_b", _fatigueAnim, value); }
    void SetBusyAnimation(bool value) { SetFlag("Busy_b", _busyAnim, value); }
    /// Starts the glide, which goes on while the attack animation does. Null ends it.
    void SetTarget(ISTarget* target);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;

    void SetFlag(std::string_view parameter, bool& written, bool value);
    void ClearFlags();
    void Glide();
    void MeasureSpeed();

    Engine::Ref<Engine::Animator> _animator;
    float _lerpToTargetTime = 0.5f;

    std::deque<float> _bufferSpeed;
    Engine::Vector3 _lastPosition{0};
    Engine::Ref<ISTarget> _sTarget;
    float _startLerpTime = 0;
    std::optional<SheepDirection> _glideDirection;
    bool _inAttackAnim = false;
    bool _fatigueAnim = false;
    bool _busyAnim = false;
};

}  // namespace Code::Battle
