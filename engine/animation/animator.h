#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace Engine {

/// Poses the nodes below it, in the world or in the UI, as its controller and parameters say. A parameter that the
/// controller doesn't mention is ignored. Disabling it puts the nodes back and forgets the state, but not the floats
/// and bools.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view parameter);
    float GetFloat(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }

    /// Starts a state, by default the first, from its beginning. Throws for an unknown one.
    void Play(std::string_view state = {});
    /// Empty when there is none.
    std::string_view StateName() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Null without a controller.
    StateMachine* Machine() const;
    void Advance(float seconds);

    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1;
    bool _playOnEnable = true;

    // Made on first use, since parameters may be set before the node is ever shown.
    mutable std::optional<StateMachine> _machine;
    std::optional<Rig> _rig;
};

}  // namespace Engine
