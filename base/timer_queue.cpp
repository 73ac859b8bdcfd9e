/*
 * Hands out timers in order of due time for their work to be run. Stopping empties the shared
 * work, so a later run does nothing and a periodic timer isn't queued again. A run copies the work
 * under the lock but calls it outside.
 */
#include "base/timer_queue.h"

#include "base/log.h"

namespace Base {

TimerWork::TimerWork(std::function<void()> work) : _work(std::make_shared<std::function<void()>>(std::move(work))) {}

void TimerWork::Run() {
    std::unique_lock lock(_mutex);
    const auto work = _work;
    lock.unlock();
    if (work) Log::Guarded("a timer", *work);
}

void TimerWork::Stop() {
    std::unique_lock lock(_mutex);
    // Released after the lock: what the work holds may stop this timer again as it dies.
    const auto work = std::move(_work);
    lock.unlock();
}

bool TimerWork::IsStopped() const {
    const std::scoped_lock lock(_mutex);
    return !_work;
}

void TimerQueue::Add(TimeSpan due, TimeSpan period, std::shared_ptr<TimerWork> work) {
    _entries.emplace(due, Entry{period, std::move(work)});
}

std::optional<TimeSpan> TimerQueue::NextDue() const {
    if (_entries.empty()) return std::nullopt;
    return _entries.begin()->first;
}

std::shared_ptr<TimerWork> TimerQueue::TakeNext(TimeSpan now) {
    // Needs a queue that isn't empty.
    auto node = _entries.extract(_entries.begin());
    auto [period, work] = node.mapped();
    if (period > TimeSpan::zero() && !work->IsStopped()) {
        // Due at 10 with a period of 4 and taken at 19, it moves by 9 / 4 + 1 = 3 periods, to 22.
        node.key() += period * ((now - node.key()) / period + 1);
        _entries.insert(std::move(node));
    }
    return work;
}

}  // namespace Base
