#pragma once

#include <atomic>
#include <mutex>

#include "base/time_source.h"
#include "base/timer_queue.h"

namespace Base {

/// While it exists, time stands still except in `Advance`, which runs the timers on the caller's thread.
/// Create it before whatever starts a timer, and let it go last.
class ManualTime final : public ITimeSource {
public:
    explicit ManualTime(DateTime start = DateTime::FromCalendar({.Year = 2025, .Month = 6, .Day = 1, .Hour = 12}));
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;
    ~ManualTime() override;

    /// Runs each timer that falls due, at its own time, those started on the way too. Zero runs what was posted.
    void Advance(TimeSpan span = {});

    DateTime UtcNow() const override { return _start + Elapsed(); }
    TimeSpan Elapsed() const override { return _elapsed; }
    void Start(TimeSpan delay, TimeSpan period, std::shared_ptr<TimerWork> work) override;

private:
    std::shared_ptr<TimerWork> TakeDue(TimeSpan limit);

    const DateTime _start;
    std::atomic<TimeSpan> _elapsed{};
    std::mutex _mutex;
    TimerQueue _queue;
    ITimeSource* _replaced;
};

}  // namespace Base
