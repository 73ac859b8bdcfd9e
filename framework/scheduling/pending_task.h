#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "base/time_source.h"
#include "framework/logging/logger.h"
#include "framework/scheduling/action.h"

namespace Velmor {

class IPendingTask {
public:
    virtual ~IPendingTask() = default;

    /// True once it has been removed, has made its only run, or has outlived the age cap.
    virtual bool IsCompleted() const = 0;
};

/// Dropping a handle doesn't stop its task.
using PendingTaskHandle = std::shared_ptr<IPendingTask>;

/// One action on one timer. Make it with `make_shared`. Safe from any thread.
class PendingTask final : public IPendingTask, public std::enable_shared_from_this<PendingTask> {
public:
    /// The interval of a task that runs once.
    static constexpr std::int64_t kOnce = -1;

    /// Without a logger, failures are dropped.
    PendingTask(Action action, std::int64_t firstIntervalInMs, std::int64_t intervalInMs, IVelmorLogger* logger,
                bool shortLiving);
    ~PendingTask() override;

    /// Starts the timer. `onDisposed` is called once, on whichever thread ends the task.
    void Schedule(std::function<void()> onDisposed = {});
    /// Prevents every later run. Doesn't wait for one that has begun.
    void Dispose();

    bool IsCompleted() const override { return _disposed; }
    /// The function that scheduled the action; empty when there is no action.
    std::string GetActionName() const;

    /// Sets the age at which short-living tasks destroy themselves, for the whole process. It starts at 15 minutes.
    static void DurationMonitoringTime(Base::TimeSpan newDuration);

    // Diagnostics, over the whole process.
    static int GetActiveTimersCount();
    static int GetActivePeriodicTimersCount();
    static int GetActivePeriodicSlTimersCount();
    static int GetExecutingActionsCount();

private:
    using Work = std::shared_ptr<const std::function<void()>>;

    void Fire();
    bool OutlivedAgeCap() const;
    void Run(const std::function<void()>& work) const;
    void LogError(std::string_view message) const;
    std::atomic<int>& ActiveCounter() const;

    const std::int64_t _firstIntervalInMs;
    const std::int64_t _intervalInMs;
    const bool _shortLiving;
    const std::source_location _origin;
    const std::shared_ptr<IVelmorLogger> _logger;
    const Base::Stopwatch _age;

    mutable std::mutex _mutex;
    // Shared with each run, so that disposal can let go of it in the middle of one.
    Work _action;
    std::function<void()> _onDisposed;
    Base::Timer _timer;
    bool _scheduled = false;
    std::atomic<bool> _disposed = false;
};

}  // namespace Velmor
