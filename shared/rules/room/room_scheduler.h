#pragma once

#include <memory>

#include "framework/scheduling/task_scheduler.h"

namespace Shared::Gameplay {

class RoomGate;

/// The room's lock, held. Letting go of it hands the tasks that found the room busy back to the pool.
class [[nodiscard]] RoomLock {
public:
    RoomLock() = default;
    RoomLock(RoomLock&& other) noexcept = default;
    RoomLock& operator=(RoomLock&& other) noexcept;
    ~RoomLock() { Unlock(); }

    bool OwnsLock() const { return _gate != nullptr; }
    void Unlock();

private:
    friend class RoomGate;
    explicit RoomLock(std::shared_ptr<RoomGate> gate) : _gate(std::move(gate)) {}

    std::shared_ptr<RoomGate> _gate;
};

/// The host's scheduler behind the room's one lock.
///
/// Every task runs under the lock, so a rule never meets another half-way: no change is lost, nobody dies twice, and
/// no broadcast falls between a change and its report. A task that is removed while it waits for the lock doesn't run
/// either, nor does any after `Close`, nor one scheduled before a `RemoveAll` that has returned, which is why the
/// rules' tasks may hold a bare `this`.
///
/// No pool thread waits for the lock, which may be held across a slow send: a task that finds the room busy hands
/// itself back and runs once the lock is let go. A periodic task has at most one run handed back; the beats that fall
/// while it waits are skipped, as the timers skip the beats that they miss.
///
/// An asynchronous action holds the lock only until its first wait.
class RoomScheduler final : public Velmor::ITaskScheduler {
public:
    explicit RoomScheduler(Velmor::ITaskScheduler& inner);
    ~RoomScheduler() override { Close(); }

    /// Waits for the room's lock, which is re-entrant. For the host's calls into the room: timer work never waits.
    RoomLock Lock() const;
    /// Waits for a running task, and silences all others for good.
    void Close();

    Velmor::PendingTaskHandle ScheduleOnInterval(Velmor::Action action, std::int64_t firstInMs,
                                                 std::int64_t regularInMs, bool shortLiving) override;
    Velmor::PendingTaskHandle ScheduleOnInterval(Velmor::AsyncAction action, std::int64_t firstInMs,
                                                 std::int64_t regularInMs, bool shortLiving) override;
    void ScheduleOnceOnNow(Velmor::Action action) override;
    void ScheduleOnceOnNow(Velmor::AsyncAction action) override;
    /// Ignores a task of another scheduler.
    void Remove(const Velmor::PendingTaskHandle& task) override;
    void RemoveAll() override;

private:
    Velmor::ITaskScheduler& _inner;
    /// Shared with the tasks, which can outlive the room.
    const std::shared_ptr<RoomGate> _gate;
};

}  // namespace Shared::Gameplay
