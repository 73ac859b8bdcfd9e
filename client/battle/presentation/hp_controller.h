#pragma once

#include <optional>

#include "client/battle/character/character_component.h"
#include "engine/audio/audio_clip.h"

namespace Code::Battle {

class IHealthManager;
class IParticlesInvoker;
class ISoundInvoker;

/// Lets the player see and hear that the character has been hurt.
class HpController final : public CharacterComponent {
public:
    static void Describe(Engine::Schema<HpController>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::Hp; }

    /// Plays the effects when the health is lower than at the last call.
    void Refresh();

private:
    void OnActivate() override;

    Engine::Injected<IHealthManager> _healthManager;
    Engine::Injected<IParticlesInvoker> _particlesInvoker;
    Engine::Injected<ISoundInvoker> _soundInvoker;
    Engine::AudioClip _takeDamageSound;

    std::optional<float> _lastHpValue;
};

}  // namespace Code::Battle
