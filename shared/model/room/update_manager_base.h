#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "framework/scheduling/task_scheduler.h"
#include "shared/model/room/update_events.h"

namespace Shared::Data {

using UpdateSendAction = std::function<void(const Velmor::EventBase&)>;

/// The schedule of a delta manager: runs `Sync` on a timer thread, one pass at a time. A beat that falls while the last
/// pass is still sending returns at once. Safe from any thread.
class PeriodicSync {
public:
    PeriodicSync(const PeriodicSync&) = delete;
    PeriodicSync& operator=(const PeriodicSync&) = delete;
    virtual ~PeriodicSync() { EndPasses(); }

    /// The first pass is due at once. The task is short-living, so the scheduler's age cap ends it.
    void Start(int workIntervalMs, UpdateSendAction sendAction);
    /// Does nothing before `Start`. An empty action keeps the old one.
    void ReSchedule(int newWOrkIntervalMs, UpdateSendAction newSendAction);
    /// Forgets what was tracked. Doesn't wait for a pass that has begun.
    void Stop();

    virtual void Sync() = 0;

    static bool AreNullableFloatEqual(std::optional<float> value1, std::optional<float> value2, float tolerance);

protected:
    explicit PeriodicSync(Velmor::ITaskScheduler& taskScheduler) : TaskScheduler(taskScheduler) {}

    /// Waits for a running pass and allows no other. A class that overrides `Sync` calls this first thing in its
    /// destructor, holding no lock that its pass or the send action takes.
    void EndPasses();

    /// Hands an event to the send action, if there is one. That takes the host's locks: don't hold `Mutex`.
    void SendAction(const Velmor::EventBase& event);

    Velmor::ITaskScheduler& TaskScheduler;
    /// Guards everything that is tracked.
    std::recursive_mutex Mutex;

private:
    /// All that the timer holds of its owner.
    struct Pass {
        std::recursive_mutex Running;
        PeriodicSync* Owner;
    };

    virtual void ClearTracked() = 0;
    void SchedulePasses(int workIntervalMs);

    const std::shared_ptr<Pass> _pass{new Pass{.Owner = this}};
    Velmor::PendingTaskHandle _syncTask;
    UpdateSendAction _sendAction;
};

/// Keeps one delta `T` for each record that changed, and sends those that aren't empty in one event `ET` per pass.
template <class T, class ET>
class UpdateManagerBase : public PeriodicSync {
public:
    UpdateManagerBase(Velmor::ITaskScheduler& taskScheduler, Velmor::IVelmorLogger& logger)
        : PeriodicSync(taskScheduler), _logger(logger) {}
    ~UpdateManagerBase() override { EndPasses(); }

    void AddToTracked(int index) {
        const std::scoped_lock lock(Mutex);
        _changed.insert(index);
    }

    /// A pass that sends discards every delta, so masks never carry over. One with nothing to send keeps them.
    void Sync() override {
        std::unique_lock lock(Mutex);
        ET event;
        for (const int index : _changed) {
            const auto found = _updates.find(index);
            if (found != _updates.end() && !found->second.IsEmpty()) event.Updates.push_back(std::move(found->second));
        }
        if (event.Updates.empty()) return;
        ClearTracked();
        lock.unlock();
        SendAction(event);
    }

protected:
    /// Hold `Mutex` for as long as the delta is in use.
    T& GetOrAddUpdate(int index) { return _updates.try_emplace(index, index).first->second; }

    Velmor::IVelmorLogger& _logger;
    std::map<int, T> _updates;
    std::set<int> _changed;

private:
    void ClearTracked() final {
        _changed.clear();
        _updates.clear();
    }
};

}  // namespace Shared::Data
