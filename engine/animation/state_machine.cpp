/*
 * Runs a controller's states and keeps the pose of the moment. Advance follows at most one
 * transition, moves the progress and the fade on, samples the state's tracks and last of all
 * enters the following state if the clip has ended. Enter only records the change and the pose to
 * fade from; the pose itself changes when Sample next runs.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <cmath>

namespace Engine {

StateMachine::StateMachine(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)),
      _parameters(_controller->Parameters.size()),
      _pose(_controller->Channels.size()) {
    Sample();
}

void StateMachine::Set(std::string_view parameter, float value) {
    // One speed measured over a frame of no length must not poison the clip's progress for good.
    if (!std::isfinite(value)) return;
    // A plain value also lifts the trigger mark, so no transition will use it up.
    if (const auto index = _controller->FindParameter(parameter)) _parameters[*index] = {value, false};
}

float StateMachine::Get(std::string_view parameter) const {
    const auto index = _controller->FindParameter(parameter);
    return index ? _parameters[*index].Value : 0.0f;
}

void StateMachine::Trigger(std::string_view parameter) {
    const auto index = _controller->FindParameter(parameter);
    if (!index) return;
    _parameters[*index] = {1.0f, true};
    FollowTransitions();
}

void StateMachine::Play(std::size_t state) {
    Enter(state, 0.0f);
    Sample();
}

void StateMachine::Stop() {
    for (Parameter& parameter : _parameters) {
        if (parameter.IsTrigger) parameter = {};
    }
    _state.reset();
    _fadeLeft = 0.0f;
    Sample();
}

void StateMachine::Advance(float seconds) {
    FollowTransitions();
    if (!_state) return;

    const AnimatorController::State& state = _controller->States[*_state];
    // The driving value sets the speed whatever its sign, and 0 freezes the clip.
    const float pace = state.DrivenBy ? std::abs(_parameters[*state.DrivenBy].Value) : 1.0f;
    _progress += seconds * pace / state.Length;
    // In a loop 1.05 wraps to 0.05. Otherwise the progress stops at exactly 1, which the test for
    // `Next` relies on; a loop never gets there.
    _progress = state.Loop ? std::fmod(_progress, 1.0f) : std::min(_progress, 1.0f);
    _fadeLeft = std::max(0.0f, _fadeLeft - seconds);
    Sample();

    if (state.Next && _progress == 1.0f) Enter(*state.Next, AnimatorController::kDefaultFade);
}

bool StateMachine::Applies(const AnimatorController::Transition& transition) const {
    if (!transition.From.empty() && std::ranges::find(transition.From, _state) == transition.From.end()) return false;
    return std::ranges::all_of(transition.When, [this](const AnimatorController::Condition& condition) {
        return condition.HoldsFor(_parameters[condition.Parameter].Value);
    });
}

bool StateMachine::ConsumeTriggers(const AnimatorController::Transition& transition) {
    bool consumed = false;
    for (const AnimatorController::Condition& condition : transition.When) {
        Parameter& parameter = _parameters[condition.Parameter];
        if (!parameter.IsTrigger) continue;
        parameter = {};
        consumed = true;
    }
    return consumed;
}

void StateMachine::FollowTransitions() {
    for (const AnimatorController::Transition& transition : _controller->Transitions) {
        if (!Applies(transition)) continue;
        // The triggers must be used up first: with the comparison on the left, a change of state
        // would skip that and leave them set to fire again.
        if (ConsumeTriggers(transition) || _state != transition.To) Enter(transition.To, transition.Fade);
        return;
    }
}

// A fade starts from the pose as it stands, so one fade can interrupt another without a jump.
void StateMachine::Enter(std::size_t state, float fade) {
    _fadeLength = _fadeLeft = _state ? fade : 0.0f;
    _fadingPose = _pose;
    _state = state;
    _progress = 0.0f;
}

void StateMachine::Sample() {
    const auto& channels = _controller->Channels;
    // Rest values come first, so that a channel without a track in this state doesn't keep its
    // value from the last one.
    std::ranges::transform(channels, _pose.begin(), &AnimatorController::Channel::RestValue);
    if (!_state) return;

    for (const AnimatorController::Track& track : _controller->States[*_state].Tracks) {
        _pose[track.Channel] = track.Keys.Evaluate(_progress);
    }
    // This also keeps a fade of length 0 from dividing by 0. With 0.05 of 0.2 seconds left, the
    // old pose weighs 0.25: from 10 towards 2 that gives 4.
    if (_fadeLeft == 0.0f) return;
    for (std::size_t i = 0; i < _pose.size(); ++i) {
        if (channels[i].Blends()) _pose[i] = std::lerp(_pose[i], _fadingPose[i], _fadeLeft / _fadeLength);
    }
}

}  // namespace Engine
