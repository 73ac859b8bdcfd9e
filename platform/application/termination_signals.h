#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

/// SIGTERM, SIGINT and SIGHUP (a closed terminal) as something to ask about, so that a program can end in good order.
namespace Platform::TerminationSignals {

/// From now on the signals wait to be asked for. Call it first thing in `main`: only later threads inherit it.
void Hold();

/// Takes a signal that is waiting, if any.
bool Take();

/// Blocks until a signal comes.
void Wait();

/// Listens for the signals on a thread of its own, so that one is heard however long the main thread is busy. The main
/// thread asks `IsAsked` between frames, and calls `Answer` once it has begun to end. A signal that is not answered
/// ends the process at once, with the status of a death by that signal, when the main thread has spent the time
/// allowed on the processor since, or when five times as long has passed.
///
/// The processor's time, not the clock's: on a machine busy with other work a scene's load may take seconds, and a
/// frame that was merely kept waiting must still end in good order, with its save. The clock's limit ends a main
/// thread that is stuck in a wait.
///
/// Construct it on the main thread, and only after `Hold`.
class Watch {
public:
    explicit Watch(std::chrono::milliseconds answerLimit);
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch();

    bool IsAsked() const;
    void Answer();

private:
    void Listen(const std::stop_token& stop);

    /// Whether the main thread has used up its time, on the processor or on the clock, since `since`.
    bool IsOverdue(std::chrono::steady_clock::time_point since, std::chrono::nanoseconds spentBefore) const;
    std::chrono::nanoseconds MainThreadTime() const;

    const std::chrono::milliseconds _answerLimit;
    const clockid_t _mainThreadClock;
    mutable std::mutex _mutex;
    std::condition_variable _answered;
    int _signal = 0;
    bool _isAnswered = false;
    std::jthread _listener;
};

}  // namespace Platform::TerminationSignals
