#include "shared/rules/room/room_scheduler.h"

#include <atomic>
#include <mutex>
#include <type_traits>
#include <vector>

namespace Shared::Gameplay {

using namespace Velmor;

/// The room's lock, and the runs that found it held. Safe from any thread.
class RoomGate final : public std::enable_shared_from_this<RoomGate> {
public:
    /// Puts a run back on the pool.
    using Resubmit = std::function<void(ITaskScheduler&)>;

    explicit RoomGate(ITaskScheduler& inner) : _inner(&inner) {}

    RoomLock Lock() {
        _mutex.lock();
        ++_depth;
        return RoomLock(shared_from_this());
    }

    /// An empty lock when another thread holds it.
    RoomLock TryLock() {
        if (!_mutex.try_lock()) return {};
        ++_depth;
        return RoomLock(shared_from_this());
    }

    void Unlock() {
        const bool isLast = --_depth == 0;
        _mutex.unlock();
        if (isLast) HandBackWaiting();
    }

    bool IsSilenced(std::uint64_t epoch) const { return _isClosed || epoch != _epoch; }
    std::uint64_t Epoch() const { return _epoch; }

    /// Under the lock.
    void Close() {
        _isClosed = true;
        Forget(/*andInner=*/true);
    }

    /// Silences every task that has been scheduled so far.
    void ForgetAll() {
        ++_epoch;
        Forget(/*andInner=*/false);
    }

    /// Keeps a run for when the lock is let go, by the thread that holds it now or by this one.
    void Wait(Resubmit resubmit) {
        {
            const std::scoped_lock lock(_waitingMutex);
            if (!_inner) return;
            _waiting.push_back(std::move(resubmit));
        }
        // The holder may have let go before the run was kept: then it is handed back from here.
        (void)TryLock();
    }

private:
    void HandBackWaiting() {
        // Held while scheduling, so that `Close` can't pull the scheduler away meanwhile. Re-entrant, for a scheduler
        // that runs what it is given at once.
        const std::scoped_lock lock(_waitingMutex);
        if (!_inner) return;
        for (const Resubmit& resubmit : std::exchange(_waiting, {})) resubmit(*_inner);
    }

    void Forget(bool andInner) {
        std::vector<Resubmit> forgotten;
        const std::scoped_lock lock(_waitingMutex);
        if (andInner) _inner = nullptr;
        forgotten.swap(_waiting);
    }

    std::recursive_mutex _mutex;
    /// Under `_mutex`.
    int _depth = 0;
    std::atomic<bool> _isClosed = false;
    std::atomic<std::uint64_t> _epoch = 0;

    std::recursive_mutex _waitingMutex;
    ITaskScheduler* _inner;
    std::vector<Resubmit> _waiting;
};

RoomLock& RoomLock::operator=(RoomLock&& other) noexcept {
    Unlock();
    _gate = std::move(other._gate);
    return *this;
}

void RoomLock::Unlock() {
    if (const auto gate = std::exchange(_gate, nullptr)) gate->Unlock();
}

namespace {

/// How a run came about.
enum class Turn : std::uint8_t { Beat, Retry };

/// What the runs of one task and its handle share.
struct TaskState {
    explicit TaskState(std::shared_ptr<RoomGate> gate) : Gate(std::move(gate)), Epoch(Gate->Epoch()) {}

    bool IsSilenced() const { return IsRemoved || Gate->IsSilenced(Epoch); }

    const std::shared_ptr<RoomGate> Gate;
    const std::uint64_t Epoch;
    std::atomic<bool> IsRemoved = false;
    /// A run was handed back and hasn't ended.
    std::atomic<bool> IsWaiting = false;
};

/// Ends a wait however the run ends.
class EndOfWait {
public:
    explicit EndOfWait(std::atomic<bool>* waiting) : _waiting(waiting) {}
    EndOfWait(const EndOfWait&) = delete;
    EndOfWait& operator=(const EndOfWait&) = delete;
    ~EndOfWait() {
        if (_waiting) *_waiting = false;
    }

private:
    std::atomic<bool>* _waiting;
};

/// One task's work behind the room's lock.
template <class Result>
class GuardedTask final : public TaskState, public std::enable_shared_from_this<GuardedTask<Result>> {
public:
    GuardedTask(std::shared_ptr<RoomGate> gate, ScheduledAction<Result> action, bool isPosted)
        : TaskState(std::move(gate)), _action(std::move(action)), _isPosted(isPosted) {}

    ScheduledAction<Result> Beat() {
        return {[self = this->shared_from_this()] { return self->Run(Turn::Beat); }, _action.Origin};
    }

private:
    Result Run(Turn turn) {
        // The run that waits stands for this beat.
        if (turn == Turn::Beat && IsWaiting) return Nothing();
        const RoomLock lock = Gate->TryLock();
        if (!lock.OwnsLock()) {
            HandBack(turn);
            return Nothing();
        }
        const EndOfWait endOfWait(turn == Turn::Retry ? &IsWaiting : nullptr);
        if (IsSilenced()) return Nothing();
        return _action.Work();
    }

    void HandBack(Turn turn) {
        if (turn == Turn::Beat && IsWaiting.exchange(true)) return;
        Gate->Wait([self = this->shared_from_this()](ITaskScheduler& inner) { self->Resubmit(inner); });
    }

    void Resubmit(ITaskScheduler& inner) {
        ScheduledAction<Result> retry([self = this->shared_from_this()] { return self->Run(Turn::Retry); },
                                      _action.Origin);
        if (_isPosted) return inner.ScheduleOnceOnNow(std::move(retry));
        // The inner scheduler reports the errors of the retry as its own.
        (void)inner.Schedule(std::move(retry), 0);
    }

    static Result Nothing() {
        if constexpr (!std::is_void_v<Result>) return Base::Completed();
    }

    const ScheduledAction<Result> _action;
    const bool _isPosted;
};

/// The handle of a room's task.
class RoomTask final : public IPendingTask {
public:
    RoomTask(std::shared_ptr<TaskState> state, PendingTaskHandle inner)
        : State(std::move(state)), Inner(std::move(inner)) {}

    bool IsCompleted() const override { return State->IsSilenced() || (Inner->IsCompleted() && !State->IsWaiting); }

    const std::shared_ptr<TaskState> State;
    const PendingTaskHandle Inner;
};

template <class Result>
PendingTaskHandle ScheduleGuarded(ITaskScheduler& inner, const std::shared_ptr<RoomGate>& gate,
                                  ScheduledAction<Result> action, std::int64_t firstInMs, std::int64_t regularInMs,
                                  bool shortLiving) {
    const auto task = std::make_shared<GuardedTask<Result>>(gate, std::move(action), /*isPosted=*/false);
    return std::make_shared<RoomTask>(task,
                                      inner.ScheduleOnInterval(task->Beat(), firstInMs, regularInMs, shortLiving));
}

template <class Result>
void PostGuarded(ITaskScheduler& inner, const std::shared_ptr<RoomGate>& gate, ScheduledAction<Result> action) {
    const auto task = std::make_shared<GuardedTask<Result>>(gate, std::move(action), /*isPosted=*/true);
    inner.ScheduleOnceOnNow(task->Beat());
}

}  // namespace

RoomScheduler::RoomScheduler(ITaskScheduler& inner) : _inner(inner), _gate(std::make_shared<RoomGate>(inner)) {}

RoomLock RoomScheduler::Lock() const {
    return _gate->Lock();
}

void RoomScheduler::Close() {
    const RoomLock lock = Lock();
    _gate->Close();
}

PendingTaskHandle RoomScheduler::ScheduleOnInterval(Action action, std::int64_t firstInMs, std::int64_t regularInMs,
                                                    bool shortLiving) {
    return ScheduleGuarded(_inner, _gate, std::move(action), firstInMs, regularInMs, shortLiving);
}

PendingTaskHandle RoomScheduler::ScheduleOnInterval(AsyncAction action, std::int64_t firstInMs,
                                                    std::int64_t regularInMs, bool shortLiving) {
    return ScheduleGuarded(_inner, _gate, std::move(action), firstInMs, regularInMs, shortLiving);
}

void RoomScheduler::ScheduleOnceOnNow(Action action) {
    PostGuarded(_inner, _gate, std::move(action));
}

void RoomScheduler::ScheduleOnceOnNow(AsyncAction action) {
    PostGuarded(_inner, _gate, std::move(action));
}

void RoomScheduler::Remove(const PendingTaskHandle& task) {
    const auto* roomTask = dynamic_cast<const RoomTask*>(task.get());
    if (!roomTask || roomTask->State->Gate != _gate) return;
    roomTask->State->IsRemoved = true;
    _inner.Remove(roomTask->Inner);
}

void RoomScheduler::RemoveAll() {
    _gate->ForgetAll();
    _inner.RemoveAll();
}

}  // namespace Shared::Gameplay
