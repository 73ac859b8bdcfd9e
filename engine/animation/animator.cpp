/*
 * Advances a state machine by the scaled frame time and writes its pose to the nodes through a
 * rig. The machine is made by the first call that needs it, the rig on creation, so parameters and
 * states set before then are kept but pose nothing yet.
 */
#include "engine/animation/animator.h"

#include "engine/engine.h"

namespace Engine {

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::_controller).Field("speed", &Animator::_speed);
    schema.Field("playOnEnable", &Animator::_playOnEnable);
    schema.Method("SetFloat", &Animator::SetFloat).Method("SetBool", &Animator::SetBool);
    schema.Method("SetTrigger", &Animator::SetTrigger).Method("Play", &Animator::Play);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (Machine()) _machine->Set(parameter, value);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // A bool is stored as a float of 1 or 0, which is what `GetBool` reads back.
    SetFloat(parameter, value ? 1 : 0);
}

void Animator::SetTrigger(std::string_view parameter) {
    if (Machine()) _machine->Trigger(parameter);
}

float Animator::GetFloat(std::string_view parameter) const {
    return Machine() ? _machine->Get(parameter) : 0;
}

void Animator::Play(std::string_view state) {
    if (!Machine()) return;
    // The 0 becomes an optional that holds index 0, the first state, and not an empty one.
    const auto index = state.empty() ? 0 : _controller->FindState(state);
    if (!index) throw Base::ArgumentError(fmt::format("{} has no state \"{}\"", GetNode().Path(), state));
    _machine->Play(*index);
}

std::string_view Animator::StateName() const {
    return Machine() && _machine->State() ? _controller->States[*_machine->State()].Name : std::string_view();
}

void Animator::OnCreate() {
    // A rig implies a machine, so the methods below check only `_rig`.
    if (Machine()) _rig.emplace(*_controller, GetNode());
}

void Animator::OnEnable() {
    if (_playOnEnable && StateName().empty()) Play();
    // A step of zero poses the nodes at once instead of at the next late update.
    Advance(0);
}

void Animator::OnDisable() {
    if (!_rig) return;
    // Stopping comes first, so that the pose applied next is the one without a state.
    _machine->Stop();
    _rig->Apply(_machine->Pose());
}

void Animator::LateUpdate() {
    Advance(GetClock().DeltaTime() * _speed);
}

StateMachine* Animator::Machine() const {
    if (!_machine && _controller) _machine.emplace(_controller);
    return _machine ? &*_machine : nullptr;
}

void Animator::Advance(float seconds) {
    if (!_rig) return;
    _machine->Advance(seconds);
    if (_machine->State()) _rig->Apply(_machine->Pose());
}

}  // namespace Engine
