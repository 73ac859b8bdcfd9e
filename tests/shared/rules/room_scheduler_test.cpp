#include "shared/rules/room/room_scheduler.h"

#include <latch>

#include "tests/shared/rules/room_fixture.h"

namespace Shared::Gameplay {
namespace {

using Testing::PollUntil;

/// A room's scheduler alone, whose lock the test holds while the clock runs on another thread.
class RoomSchedulerTest : public RulesFixture {
protected:
    /// Lets the timers that fall due within `span` meet the room busy, and does `meanwhile` before it lets go.
    void AdvanceWhileBusy(Base::TimeSpan span, const std::function<void()>& meanwhile = [] {}) {
        std::optional lock(_room.Lock());
        std::jthread clock = AdvanceElsewhere(span);
        EXPECT_EQ(Ran(), std::vector<std::string>());
        meanwhile();
        lock.reset();
    }

    Velmor::Action Note(std::string name) {
        return [this, name] { _ran.push_back(name); };
    }
    std::vector<std::string> Ran() { return std::exchange(_ran, {}); }

    Velmor::TaskScheduler _timers{_logger};
    RoomScheduler _room{_timers};
    /// Under the room's lock.
    std::vector<std::string> _ran;
};

TEST_F(RoomSchedulerTest, WhatFindsTheRoomBusyRunsRightAfterAndOnlyOnce) {
    (void)_room.Schedule(Note("once"), 0);
    const auto removed = _room.Schedule(Note("removed"), 0);
    _room.ScheduleOnceOnNow(Note("posted"));
    (void)_room.ScheduleOnInterval(Note("beat"), 0, 10, /*shortLiving=*/true);

    AdvanceWhileBusy(35ms, [&] { _room.Remove(removed); });
    Advance(0ms);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"once", "posted", "beat"}))
        << "the removed task doesn't run, and four beats that met the room busy make one run";
    Advance(5ms);
    EXPECT_EQ(Ran(), std::vector<std::string>{"beat"}) << "and the next beat comes on time";
}

TEST_F(RoomSchedulerTest, NothingThatWaitsRunsAfterRemoveAllOrCloseAndOnlyRemoveAllTakesNewTasks) {
    using Later = std::vector<std::string>;
    for (const auto& [end, later] :
         {std::pair(&RoomScheduler::RemoveAll, Later{"later"}), std::pair(&RoomScheduler::Close, Later{})}) {
        (void)_room.Schedule(Note("once"), 0);
        (void)_room.ScheduleOnInterval(Note("beat"), 0, 10, /*shortLiving=*/true);
        _room.ScheduleOnceOnNow(Note("posted"));
        AdvanceWhileBusy(0ms, [&] { (_room.*end)(); });
        Advance(1s);
        EXPECT_EQ(Ran(), std::vector<std::string>());

        (void)_room.Schedule(Note("later"), 10);
        AdvanceWhileBusy(10ms);
        Advance(0ms);
        EXPECT_EQ(Ran(), later);
    }
}

/// On the real pool, with two rooms of the small catalogue.
class RoomsOnThePoolTest : public testing::Test {
protected:
    RoomsOnThePoolTest() { _storage.GetStorage()->FillRelatedEntities(); }

    Testing::RecordingLogger _logger;
    FixedStorageContainer _storage{Load()};
};

TEST_F(RoomsOnThePoolTest, ARoomStuckInASendLeavesTheOthersTheirBroadcasts) {
    std::latch released(1);
    std::atomic<int> stuck = 0;
    Testing::RoomHost slow(_logger, _storage, [&](const Velmor::MessageBase&, const Testing::Audience&) {
        ++stuck;
        released.wait();
    });
    std::atomic<int> broadcasts = 0;
    Testing::RoomHost other(_logger, _storage, [&](const Velmor::MessageBase& message, const Testing::Audience&) {
        if (message.OperationCode == UpdatePlayerEvent::kOperationCode) ++broadcasts;
    });
    other.Start();
    // Its first broadcasts are due at once, and the first of them stays in its send.
    std::jthread host([&] { slow.Start(); });
    EXPECT_TRUE(PollUntil([&] { return stuck == 1; }));

    // Each beat of the stuck room falls due while it holds its lock, and not one may take a thread from the others.
    EXPECT_TRUE(PollUntil([&] {
        other.Join(kAnn);
        other.Leave(kAnn);
        return broadcasts >= 5;
    }));
    EXPECT_EQ(stuck, 1);

    released.count_down();
}

}  // namespace
}  // namespace Shared::Gameplay
