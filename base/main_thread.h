#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Base {

/// Work on its way to one thread. `Post` is safe from any thread.
class Mailbox {
public:
    /// The calling thread's mailbox, or null when it is not a `MainThread`.
    static std::shared_ptr<Mailbox> Current();

    void Post(std::function<void()> work);

private:
    friend class MainThread;

    std::mutex _mutex;
    std::vector<std::function<void()>> _work;
};

/// While one exists, tasks that wait on this thread also resume on it. Several on one thread share a mailbox.
class MainThread {
public:
    MainThread();

    /// Runs what has been posted so far, in order, logging errors.
    void Pump();

private:
    // Waiters keep the mailbox alive too, so the number of `MainThread`s is counted one level up.
    std::shared_ptr<std::shared_ptr<Mailbox>> _mailbox;
};

}  // namespace Base
