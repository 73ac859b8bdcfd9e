#pragma once

#include <chrono>
#include <condition_variable>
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
/// within the time allowed ends the process at once, with the status of a death by that signal.
///
/// Needs `Hold` before any thread is started.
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

    const std::chrono::milliseconds _answerLimit;
    mutable std::mutex _mutex;
    std::condition_variable _answered;
    int _signal = 0;
    bool _isAnswered = false;
    std::jthread _listener;
};

}  // namespace Platform::TerminationSignals
