#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "base/date_time.h"

namespace Base {

/// The work of one timer, shared by its handle and its queue.
class TimerWork {
public:
    explicit TimerWork(std::function<void()> work);

    /// Runs a shared copy, so that `Stop` needn't wait. Logs errors.
    void Run();
    void Stop();
    bool IsStopped() const;

private:
    mutable std::mutex _mutex;
    std::shared_ptr<const std::function<void()>> _work;
};

/// Timers by due time, and in the order of their arrival within one. Its owner does the locking.
class TimerQueue {
public:
    /// A period of zero means once.
    void Add(TimeSpan due, TimeSpan period, std::shared_ptr<TimerWork> work);
    std::optional<TimeSpan> NextDue() const;
    /// Takes the first timer. A periodic one is queued again on its own beat, skipping the beats missed by `now`.
    std::shared_ptr<TimerWork> TakeNext(TimeSpan now);

private:
    struct Entry {
        TimeSpan Period;
        std::shared_ptr<TimerWork> Work;
    };

    std::multimap<TimeSpan, Entry> _entries;
};

}  // namespace Base
