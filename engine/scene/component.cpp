/*
 * Drives a component's callbacks from its node's activity, its own enabled flag and its
 * destruction. Callbacks go through `Call`, which logs errors instead of passing them on.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace Engine {

Clock& Component::GetClock() const {
    return GetWorld().GetClock();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshLiveness();
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        Base::Log::CurrentError(fmt::format("{} of {}", _type->Name, _node->Path()));
    }
}

void Component::CreateIfActive() {
    if (_created || _destroyed || !_node->ActiveInHierarchy()) return;
    _created = true;
    Call(&Component::OnCreate);
}

void Component::RefreshLiveness() {
    CreateIfActive();
    const bool live = _created && !_destroyed && _enabled && _node->ActiveInHierarchy();
    if (live == _live) return;
    // Set before the callback, so that a nested `SetEnabled` compares with the new state.
    _live = live;
    if (live) GetWorld().Enlist(*this);
    Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestroyCallback() {
    // Marked first: this makes `RefreshLiveness` disable a live component before `OnDestroy`, and
    // stops a late creation.
    if (std::exchange(_destroyed, true)) return;
    RefreshLiveness();
    if (_created) Call(&Component::OnDestroy);
}

void Component::ThrowMissingComponent(std::string_view type) const {
    Base::ThrowMissing(fmt::format("{} on {}", type, _node->Path()));
}

}  // namespace Engine
