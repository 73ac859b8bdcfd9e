/*
 * Carries work from other threads to the thread that calls `Pump`, through a mailbox found by
 * thread-local lookup.
 */
#include "base/main_thread.h"

#include "base/log.h"

namespace Base {
namespace {

// Weak, so that it expires with the thread's last `MainThread`.
thread_local std::weak_ptr<std::shared_ptr<Mailbox>> currentMailbox;

}  // namespace

std::shared_ptr<Mailbox> Mailbox::Current() {
    const auto mailbox = currentMailbox.lock();
    return mailbox ? *mailbox : nullptr;
}

void Mailbox::Post(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    _work.push_back(std::move(work));
}

MainThread::MainThread() : _mailbox(currentMailbox.lock()) {
    if (_mailbox) return;
    _mailbox = std::make_shared<std::shared_ptr<Mailbox>>(std::make_shared<Mailbox>());
    currentMailbox = _mailbox;
}

void MainThread::Pump() {
    Mailbox& mailbox = **_mailbox;
    std::vector<std::function<void()>> batch;
    {
        const std::scoped_lock lock(mailbox._mutex);
        // Work runs after the lock is released and may post more, which waits for the next `Pump`.
        batch.swap(mailbox._work);
    }
    for (const auto& work : batch) Log::Guarded("posted work", work);
}

}  // namespace Base
