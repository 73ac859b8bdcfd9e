#pragma once

#include "base/log.h"
#include "base/task.h"
#include "engine/ui/button.h"

namespace Code::Meta {

/// Awaits `call()` while `button` is locked. An error is logged and answered with false; the button is unlocked either
/// way, so that the player can try again.
template <class Call>
Base::Task<bool> LockedCall(Base::TaskScope& /*owner*/, Engine::Ref<Engine::Button> button, Call call) {
    button->SetInteractable(false);
    bool succeeded = true;
    try {
        co_await call();
    } catch (...) {
        Base::Log::CurrentError(button->GetNode().Path());
        succeeded = false;
    }
    button->SetInteractable(true);
    co_return succeeded;
}

}  // namespace Code::Meta
