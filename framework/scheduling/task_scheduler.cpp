#include "framework/scheduling/task_scheduler.h"

#include <optional>
#include <unordered_map>

#include <fmt/core.h>

namespace Velmor {
namespace {

std::atomic<int> scheduledOnceTasks;

/// Counts an immediate task for as long as anything holds it.
struct OnceTaskCount {
    OnceTaskCount() { ++scheduledOnceTasks; }
    OnceTaskCount(const OnceTaskCount&) = delete;
    OnceTaskCount& operator=(const OnceTaskCount&) = delete;
    ~OnceTaskCount() { --scheduledOnceTasks; }
};

void LogCurrentError(const std::shared_ptr<IVelmorLogger>& logger, std::string_view operation) {
    if (logger) logger->Error(fmt::format("{} task error: {}", operation, Base::ErrorText()));
}

/// The scope of the coroutines that wait for asynchronous actions to end. It never ends: an action may fail after its
/// scheduler has gone, and its watcher, which keeps the logger but not the action, still has to log that.
Base::TaskScope& Watchers() {
    static auto* const scope = new Base::TaskScope();
    return *scope;
}

Base::Task<> Watch(Base::TaskScope& /*watchers*/, Base::Task<> work, std::shared_ptr<IVelmorLogger> logger,
                   std::string_view operation, std::shared_ptr<OnceTaskCount> /*count*/) {
    try {
        co_await work;
    } catch (const Base::OperationCanceled&) {
        // Its owner has gone, which is no failure.
        co_return;
    } catch (...) {
        LogCurrentError(logger, operation);
    }
}

void RunAndWatch(const AsyncAction& action, const std::shared_ptr<IVelmorLogger>& logger, std::string_view operation,
                 std::shared_ptr<OnceTaskCount> count = {}) {
    std::optional<Base::Task<>> work;
    try {
        work.emplace(action.Work());
    } catch (const Base::OperationCanceled&) {
        return;
    } catch (...) {
        return LogCurrentError(logger, operation);
    }
    Watch(Watchers(), *std::move(work), logger, operation, std::move(count));
}

}  // namespace

/// The tasks that have not ended. Each takes itself out as it ends, so the list needs no sweeping.
class TaskScheduler::TaskList : public std::enable_shared_from_this<TaskList> {
public:
    void Start(const std::shared_ptr<PendingTask>& task) {
        // Listed first and started under the lock: a task that runs is never hidden from `TakeAll`.
        const std::scoped_lock lock(_listLock);
        _tasks.emplace(task.get(), task);
        task->Schedule([weak = weak_from_this(), key = task.get()] {
            if (const auto list = weak.lock()) list->Take(key);
        });
    }

    std::shared_ptr<PendingTask> Take(const IPendingTask* task) {
        const std::scoped_lock lock(_listLock);
        auto node = _tasks.extract(task);
        return node ? std::move(node.mapped()) : nullptr;
    }

    auto TakeAll() {
        const std::scoped_lock lock(_listLock);
        return std::exchange(_tasks, {});
    }

private:
    std::mutex _listLock;
    std::unordered_map<const IPendingTask*, std::shared_ptr<PendingTask>> _tasks;
};

PendingTaskHandle ITaskScheduler::Schedule(Action action, std::int64_t firstInMs) {
    return ScheduleOnInterval(std::move(action), firstInMs, PendingTask::kOnce, true);
}

PendingTaskHandle ITaskScheduler::Schedule(AsyncAction action, std::int64_t firstInMs) {
    return ScheduleOnInterval(std::move(action), firstInMs, PendingTask::kOnce, true);
}

TaskScheduler::TaskScheduler(IVelmorLogger* logger)
    : _logger(logger ? logger->Retain() : nullptr), _tasks(std::make_shared<TaskList>()) {}

TaskScheduler::~TaskScheduler() {
    RemoveAll();
}

PendingTaskHandle TaskScheduler::ScheduleOnInterval(Action action, std::int64_t firstInMs, std::int64_t regularInMs,
                                                    bool shortLiving) {
    auto task = std::make_shared<PendingTask>(std::move(action), firstInMs, regularInMs, _logger.get(), shortLiving);
    _tasks->Start(task);
    return task;
}

PendingTaskHandle TaskScheduler::ScheduleOnInterval(AsyncAction action, std::int64_t firstInMs,
                                                    std::int64_t regularInMs, bool shortLiving) {
    const std::source_location origin = action.Origin;
    auto start = [action = std::move(action), logger = _logger] {
        RunAndWatch(action, logger, "ScheduleOnIntervalAsync");
    };
    return ScheduleOnInterval(Action(std::move(start), origin), firstInMs, regularInMs, shortLiving);
}

void TaskScheduler::ScheduleOnceOnNow(Action action) {
    Base::Time::Post([work = std::move(action.Work), logger = _logger, count = std::make_shared<OnceTaskCount>()] {
        try {
            work();
        } catch (...) {
            LogCurrentError(logger, "ScheduleOnceOnNow");
        }
    });
}

void TaskScheduler::ScheduleOnceOnNow(AsyncAction action) {
    Base::Time::Post([action = std::move(action), logger = _logger, count = std::make_shared<OnceTaskCount>()] {
        RunAndWatch(action, logger, "ScheduleOnceOnNowAsync", count);
    });
}

void TaskScheduler::Remove(const PendingTaskHandle& task) {
    if (const auto listed = _tasks->Take(task.get())) listed->Dispose();
}

void TaskScheduler::RemoveAll() {
    for (const auto& [key, task] : _tasks->TakeAll()) task->Dispose();
}

int TaskScheduler::GetGlobalScheduledOnceTasksCount() {
    return scheduledOnceTasks;
}

std::shared_ptr<ITaskScheduler> TaskSchedulerFactory::GetTaskScheduler() {
    return std::make_shared<TaskScheduler>(*_logger);
}

}  // namespace Velmor
