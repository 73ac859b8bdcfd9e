/*
 * Gives a task that completes through a message posted to the current mailbox, or through an empty
 * delay where there is none.
 */
#include "platform/kits/later.h"

#include "base/main_thread.h"
#include "base/time_source.h"

namespace Platform {

Base::Task<> Later() {
    const auto mailbox = Base::Mailbox::Current();
    if (!mailbox) return Base::Time::Delay({});

    const Base::CompletionSource<> pumped;
    mailbox->Post([pumped] { pumped.TrySetResult(); });
    return pumped.GetTask();
}

}  // namespace Platform
