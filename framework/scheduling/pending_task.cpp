/*
 * Runs one action on a timer, once or periodically, and keeps process-wide counts of such tasks.
 * Schedule starts the timer, each tick goes through Fire, and Dispose ends the task, whether
 * called from outside, by Fire or by the destructor. The mutex guards the action, the callback and
 * the timer, but is released before the action or the callback runs, so either may call back into
 * the task.
 */
#include "framework/scheduling/pending_task.h"

#include <algorithm>

#include <fmt/core.h>

namespace Velmor {
namespace {

std::atomic<Base::TimeSpan> shortLivingTaskMaxDuration{std::chrono::minutes(15)};
std::atomic<int> activeTimersCount;
std::atomic<int> activePeriodicTimersCount;
std::atomic<int> activePeriodicSlTimersCount;
std::atomic<int> executingActionsCount;

Base::TimeSpan FromMilliseconds(std::int64_t milliseconds) {
    // Delays are often worked out from data; a century is never, and far from overflowing the clock.
    constexpr std::chrono::milliseconds kLongest = std::chrono::years(100);
    // Negative values become 0, kOnce included, which is why Fire itself ends a task that runs
    // once.
    return std::clamp(std::chrono::milliseconds(milliseconds), std::chrono::milliseconds(0), kLongest);
}

}  // namespace

PendingTask::PendingTask(Action action, std::int64_t firstIntervalInMs, std::int64_t intervalInMs,
                         IVelmorLogger* logger, bool shortLiving)
    : _firstIntervalInMs(firstIntervalInMs),
      _intervalInMs(intervalInMs),
      _shortLiving(shortLiving),
      _origin(action.Origin),
      _logger(logger ? logger->Retain() : nullptr),
      _action(action.Work ? std::make_shared<const std::function<void()>>(std::move(action.Work)) : nullptr) {}

PendingTask::~PendingTask() {
    Dispose();
}

void PendingTask::Schedule(std::function<void()> onDisposed) {
    const std::scoped_lock lock(_mutex);
    // A second call does nothing, and its callback is dropped.
    if (_disposed || std::exchange(_scheduled, true)) return;
    ++ActiveCounter();
    _onDisposed = std::move(onDisposed);
    // The callback holds the task weakly, because the task owns the timer and a strong reference
    // would keep it alive. The task must therefore already belong to a shared_ptr. With a delay of
    // 0 a tick may come at once; it waits in Fire for this lock until the timer is stored.
    _timer =
        Base::Timer(FromMilliseconds(_firstIntervalInMs), FromMilliseconds(_intervalInMs), [weak = weak_from_this()] {
            if (const auto task = weak.lock()) task->Fire();
        });
}

void PendingTask::Dispose() {
    // Released after the lock: what the action captured may come back here as it is destroyed.
    Work action;
    std::unique_lock lock(_mutex);
    if (_disposed) return;
    // A task that was never scheduled was never counted.
    if (_scheduled) --ActiveCounter();
    _disposed = true;
    action = std::move(_action);
    const auto onDisposed = std::exchange(_onDisposed, {});
    _timer.Stop();
    lock.unlock();

    // Called without the lock, because the callback may take the scheduler's list lock. Starting a
    // task takes that lock first and this one second, so the reverse order here could deadlock.
    if (onDisposed) onDisposed();
}

std::string PendingTask::GetActionName() const {
    const std::scoped_lock lock(_mutex);
    return _action ? FunctionName(_origin).Method : "";
}

void PendingTask::Fire() {
    std::unique_lock lock(_mutex);
    if (_disposed) return;
    const Work action = _action;
    lock.unlock();

    // Age is checked just on a tick, before the run. With ticks every 10 minutes and a cap of 15,
    // the task runs at 10 and ends at 20 without running.
    if (OutlivedAgeCap()) {
        const FunctionName name(_origin);
        LogError(
            fmt::format("SHORT-LIVING TASK LIVES TOO LONG. Declaring type: '{}', Method name: '{} ({})'. TASK WILL BE "
                        "SELF DESTROYED!",
                        name.DeclaringType, name.Method, Base::ToString(_age.Elapsed())));
        return Dispose();
    }
    if (!action) {
        LogError("Action is null");
        return Dispose();
    }
    Run(*action);
    if (_intervalInMs == kOnce) Dispose();
}

bool PendingTask::OutlivedAgeCap() const {
    return _shortLiving && _age.Elapsed() > shortLivingTaskMaxDuration.load();
}

void PendingTask::Run(const std::function<void()>& work) const {
    ++executingActionsCount;
    try {
        work();
    } catch (...) {
        const FunctionName name(_origin);
        LogError(fmt::format("Task {}::{} executing error: {}", name.DeclaringType, name.Method, Base::ErrorText()));
    }
    --executingActionsCount;
}

void PendingTask::LogError(std::string_view message) const {
    if (_logger) _logger->Error(message);
}

// Depends on constant fields alone, so the decrement in Dispose hits the counter that Schedule
// raised.
std::atomic<int>& PendingTask::ActiveCounter() const {
    if (_intervalInMs == kOnce) return activeTimersCount;
    return _shortLiving ? activePeriodicSlTimersCount : activePeriodicTimersCount;
}

void PendingTask::DurationMonitoringTime(Base::TimeSpan newDuration) {
    // Read afresh on each check, so the new cap also applies to tasks already scheduled.
    shortLivingTaskMaxDuration = newDuration;
}

int PendingTask::GetActiveTimersCount() {
    return activeTimersCount;
}

int PendingTask::GetActivePeriodicTimersCount() {
    return activePeriodicTimersCount;
}

int PendingTask::GetActivePeriodicSlTimersCount() {
    return activePeriodicSlTimersCount;
}

int PendingTask::GetExecutingActionsCount() {
    return executingActionsCount;
}

}  // namespace Velmor
