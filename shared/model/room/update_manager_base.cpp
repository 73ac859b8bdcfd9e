#include "shared/model/room/update_manager_base.h"

#include <cmath>

namespace Shared::Data {

void PeriodicSync::Start(int workIntervalMs, UpdateSendAction sendAction) {
    const std::scoped_lock lock(Mutex);
    _sendAction = std::move(sendAction);
    SchedulePasses(workIntervalMs);
}

void PeriodicSync::ReSchedule(int newWOrkIntervalMs, UpdateSendAction newSendAction) {
    const std::scoped_lock lock(Mutex);
    if (!_syncTask) return;
    if (newSendAction) _sendAction = std::move(newSendAction);
    if (!_sendAction) throw Base::InvalidOperationError("ReSchedule error: No send action");
    SchedulePasses(newWOrkIntervalMs);
}

void PeriodicSync::Stop() {
    const std::scoped_lock lock(Mutex);
    ClearTracked();
    TaskScheduler.Remove(_syncTask);
}

bool PeriodicSync::AreNullableFloatEqual(std::optional<float> value1, std::optional<float> value2, float tolerance) {
    if (!value1 || !value2) return !value1 && !value2;
    return !(std::abs(*value1 - *value2) > tolerance);
}

void PeriodicSync::EndPasses() {
    const std::scoped_lock lock(_pass->Running);
    _pass->Owner = nullptr;
}

void PeriodicSync::SendAction(const Velmor::EventBase& event) {
    std::unique_lock lock(Mutex);
    const UpdateSendAction send = _sendAction;
    lock.unlock();
    if (send) send(event);
}

void PeriodicSync::SchedulePasses(int workIntervalMs) {
    TaskScheduler.Remove(_syncTask);
    const auto run = [](Pass& pass) {
        // A beat that found the last pass still sending would hold a pool thread for as long as the send takes, and
        // the next beats more of them. What changed meanwhile goes with the next beat.
        const std::unique_lock lock(pass.Running, std::try_to_lock);
        if (lock && pass.Owner) pass.Owner->Sync();
    };
    _syncTask = TaskScheduler.ScheduleOnInterval(Velmor::WeakAction(std::weak_ptr(_pass), run), 0, workIntervalMs,
                                                 /*shortLiving=*/true);
}

}  // namespace Shared::Data
