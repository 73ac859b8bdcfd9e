#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace Engine {

/// One rig's run through a controller: its parameters, its state and the pose that results.
///
/// The transitions are a list of priorities: the first that applies decides, and if it leads to the state that is
/// playing, that state goes on. Only a trigger restarts a state.
class StateMachine {
public:
    explicit StateMachine(std::shared_ptr<const AnimatorController> controller);

    /// Parameters that the controller doesn't mention are ignored, and read as 0.
    void Set(std::string_view parameter, float value);
    float Get(std::string_view parameter) const;
    /// Acts at once if it can, so that several triggers of one frame act in order. Otherwise it waits for its turn.
    void Trigger(std::string_view parameter);

    /// Starts a state from its beginning, without a fade.
    void Play(std::size_t state);
    /// Leaves the state and drops waiting triggers; the other parameters stay.
    void Stop();
    void Advance(float seconds);

    std::optional<std::size_t> State() const { return _state; }
    /// One value for each of the controller's channels.
    std::span<const float> Pose() const { return _pose; }

private:
    struct Parameter {
        float Value = 0.0f;
        bool IsTrigger = false;
    };

    bool Applies(const AnimatorController::Transition& transition) const;
    bool ConsumeTriggers(const AnimatorController::Transition& transition);
    void FollowTransitions();
    void Enter(std::size_t state, float fade);
    void Sample();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    std::optional<std::size_t> _state;
    float _progress = 0.0f;  // 0..1 through the state's clip
    float _fadeLength = 0.0f;
    float _fadeLeft = 0.0f;
    std::vector<float> _pose;
    std::vector<float> _fadingPose;
};

}  // namespace Engine
