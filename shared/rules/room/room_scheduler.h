#pragma once

#include <memory>
#include <mutex>

#include "framework/scheduling/task_scheduler.h"

namespace Shared::Gameplay {

/// The host's scheduler behind the room's one lock.
///
/// Every task runs under the lock, so a rule never meets another half-way: no change is lost, nobody dies twice, and
/// no broadcast falls between a change and its report. A task that is removed while it waits for the lock doesn't run
/// either, and none runs after `Close`, which is why the rules' tasks may hold a bare `this`.
///
/// An asynchronous action holds the lock only until its first wait.
class RoomScheduler final : public Velmor::ITaskScheduler {
public:
    explicit RoomScheduler(Velmor::ITaskScheduler& inner);
    ~RoomScheduler() override { Close(); }

    /// Takes the room's lock, which is re-entrant.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const;
    /// Waits for a running task, and silences all others for good.
    void Close();

    Velmor::PendingTaskHandle ScheduleOnInterval(Velmor::Action action, std::int64_t firstInMs,
                                                 std::int64_t regularInMs, bool shortLiving) override;
    Velmor::PendingTaskHandle ScheduleOnInterval(Velmor::AsyncAction action, std::int64_t firstInMs,
                                                 std::int64_t regularInMs, bool shortLiving) override;
    void ScheduleOnceOnNow(Velmor::Action action) override;
    void ScheduleOnceOnNow(Velmor::AsyncAction action) override;
    void Remove(const Velmor::PendingTaskHandle& task) override;
    void RemoveAll() override;

private:
    /// Shared with the tasks, which can outlive the room.
    struct Gate {
        std::recursive_mutex Mutex;
        bool IsClosed = false;
    };
    /// Where a task finds its own handle. Weak, as the handle owns the task.
    using OwnHandle = std::weak_ptr<Velmor::IPendingTask>;

    template <class Result>
    Velmor::PendingTaskHandle ScheduleGuarded(Velmor::ScheduledAction<Result> action, std::int64_t firstInMs,
                                              std::int64_t regularInMs, bool shortLiving);
    template <class Result>
    Velmor::ScheduledAction<Result> Guard(Velmor::ScheduledAction<Result> action,
                                          std::shared_ptr<OwnHandle> handle) const;

    Velmor::ITaskScheduler& _inner;
    const std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
};

}  // namespace Shared::Gameplay
