#pragma once

#include <memory>

#include "framework/scheduling/pending_task.h"

namespace Velmor {

/// Runs work on the thread pool, and logs its errors. Safe from any thread, its own tasks included.
///
/// Removing a task never waits for a run that has begun: that run may be waiting for a lock that the remover holds.
/// An action must therefore hold its owner weakly (see `WeakAction`), never by a bare `this`. Periodic runs may
/// overlap.
class ITaskScheduler {
public:
    /// Removes every task.
    virtual ~ITaskScheduler() = default;

    /// One short-living run after `firstInMs`.
    PendingTaskHandle Schedule(Action action, std::int64_t firstInMs);
    PendingTaskHandle Schedule(AsyncAction action, std::int64_t firstInMs);

    /// A run after `firstInMs`, then one every `regularInMs` unless that is -1. A short-living task ends at the age
    /// set by `PendingTask::DurationMonitoringTime`.
    virtual PendingTaskHandle ScheduleOnInterval(Action action, std::int64_t firstInMs, std::int64_t regularInMs,
                                                 bool shortLiving) = 0;
    /// The timer doesn't wait for the action's task.
    virtual PendingTaskHandle ScheduleOnInterval(AsyncAction action, std::int64_t firstInMs, std::int64_t regularInMs,
                                                 bool shortLiving) = 0;

    /// One run as soon as possible. It can't be removed.
    virtual void ScheduleOnceOnNow(Action action) = 0;
    virtual void ScheduleOnceOnNow(AsyncAction action) = 0;

    /// Ignores null, and a task of another scheduler.
    virtual void Remove(const PendingTaskHandle& task) = 0;
    /// The scheduler stays usable.
    virtual void RemoveAll() = 0;
};

/// An action that calls `work(*owner)` if the owner is still alive, and keeps it alive meanwhile.
/// `work` is a member function or a lambda that takes the owner.
template <class Owner, class Work>
Action WeakAction(std::weak_ptr<Owner> owner, Work work,
                  std::source_location origin = std::source_location::current()) {
    return Action(
        [owner = std::move(owner), work = std::move(work)] {
            if (const auto alive = owner.lock()) std::invoke(work, *alive);
        },
        origin);
}

class TaskScheduler final : public ITaskScheduler {
public:
    /// Without a logger, failures are dropped.
    explicit TaskScheduler(IVelmorLogger* logger = nullptr);
    explicit TaskScheduler(IVelmorLogger& logger) : TaskScheduler(&logger) {}
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler() override;

    PendingTaskHandle ScheduleOnInterval(Action action, std::int64_t firstInMs, std::int64_t regularInMs,
                                         bool shortLiving) override;
    PendingTaskHandle ScheduleOnInterval(AsyncAction action, std::int64_t firstInMs, std::int64_t regularInMs,
                                         bool shortLiving) override;
    void ScheduleOnceOnNow(Action action) override;
    void ScheduleOnceOnNow(AsyncAction action) override;
    void Remove(const PendingTaskHandle& task) override;
    void RemoveAll() override;

    void Dispose() { RemoveAll(); }

    /// Immediate tasks that have not finished, over the whole process.
    static int GetGlobalScheduledOnceTasksCount();

private:
    class TaskList;

    const std::shared_ptr<IVelmorLogger> _logger;
    const std::shared_ptr<TaskList> _tasks;
};

class ITaskSchedulerFactory {
public:
    virtual ~ITaskSchedulerFactory() = default;

    /// A new scheduler on every call.
    virtual std::shared_ptr<ITaskScheduler> GetTaskScheduler() = 0;
};

class TaskSchedulerFactory final : public ITaskSchedulerFactory {
public:
    explicit TaskSchedulerFactory(IVelmorLogger& logger) : _logger(logger.Retain()) {}

    std::shared_ptr<ITaskScheduler> GetTaskScheduler() override;

private:
    std::shared_ptr<IVelmorLogger> _logger;
};

}  // namespace Velmor
