#include "shared/rules/room/room_scheduler.h"

#include <type_traits>

namespace Shared::Gameplay {

using namespace Velmor;

namespace {

bool WasRemoved(const std::weak_ptr<IPendingTask>& handle) {
    const PendingTaskHandle task = handle.lock();
    return !task || task->IsCompleted();
}

}  // namespace

RoomScheduler::RoomScheduler(ITaskScheduler& inner) : _inner(inner) {}

std::unique_lock<std::recursive_mutex> RoomScheduler::Lock() const {
    return std::unique_lock(_gate->Mutex);
}

void RoomScheduler::Close() {
    const auto lock = Lock();
    _gate->IsClosed = true;
}

template <class Result>
ScheduledAction<Result> RoomScheduler::Guard(ScheduledAction<Result> action, std::shared_ptr<OwnHandle> handle) const {
    auto guarded = [gate = _gate, handle = std::move(handle), work = std::move(action.Work)]() -> Result {
        const std::scoped_lock lock(gate->Mutex);
        if (!gate->IsClosed && !(handle && WasRemoved(*handle))) return work();
        if constexpr (!std::is_void_v<Result>) return Base::Completed();
    };
    return {std::move(guarded), action.Origin};
}

template <class Result>
PendingTaskHandle RoomScheduler::ScheduleGuarded(ScheduledAction<Result> action, std::int64_t firstInMs,
                                                 std::int64_t regularInMs, bool shortLiving) {
    // Held so that a task that is due at once finds its handle.
    const auto lock = Lock();
    const auto handle = std::make_shared<OwnHandle>();
    PendingTaskHandle task =
        _inner.ScheduleOnInterval(Guard(std::move(action), handle), firstInMs, regularInMs, shortLiving);
    *handle = task;
    return task;
}

PendingTaskHandle RoomScheduler::ScheduleOnInterval(Action action, std::int64_t firstInMs, std::int64_t regularInMs,
                                                    bool shortLiving) {
    return ScheduleGuarded(std::move(action), firstInMs, regularInMs, shortLiving);
}

PendingTaskHandle RoomScheduler::ScheduleOnInterval(AsyncAction action, std::int64_t firstInMs,
                                                    std::int64_t regularInMs, bool shortLiving) {
    return ScheduleGuarded(std::move(action), firstInMs, regularInMs, shortLiving);
}

void RoomScheduler::ScheduleOnceOnNow(Action action) {
    _inner.ScheduleOnceOnNow(Guard(std::move(action), nullptr));
}

void RoomScheduler::ScheduleOnceOnNow(AsyncAction action) {
    _inner.ScheduleOnceOnNow(Guard(std::move(action), nullptr));
}

void RoomScheduler::Remove(const PendingTaskHandle& task) {
    _inner.Remove(task);
}

void RoomScheduler::RemoveAll() {
    _inner.RemoveAll();
}

}  // namespace Shared::Gameplay
