/*
 * Replaces the time source with a clock that moves only on request, stepping from one due timer to
 * the next.
 */
#include "base/manual_time.h"

#include <algorithm>

namespace Base {

ManualTime::ManualTime(DateTime start) : _start(start), _replaced(Time::Replace(this)) {}

ManualTime::~ManualTime() {
    Time::Replace(_replaced);
}

void ManualTime::Advance(TimeSpan span) {
    // Fixed before any work runs; each work runs unlocked, so it can start timers.
    const TimeSpan end = Elapsed() + span;
    while (const auto work = TakeDue(end)) work->Run();
    _elapsed = std::max(Elapsed(), end);
}

void ManualTime::Start(TimeSpan delay, TimeSpan period, std::shared_ptr<TimerWork> work) {
    const std::scoped_lock lock(_mutex);
    _queue.Add(Elapsed() + delay, period, std::move(work));
}

std::shared_ptr<TimerWork> ManualTime::TakeDue(TimeSpan limit) {
    const std::scoped_lock lock(_mutex);
    const auto due = _queue.NextDue();
    if (!due || *due > limit) return nullptr;
    // An overdue timer must not turn the clock back.
    _elapsed = std::max(Elapsed(), *due);
    return _queue.TakeNext(Elapsed());
}

}  // namespace Base
