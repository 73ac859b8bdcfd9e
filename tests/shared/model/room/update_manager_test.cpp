/*
 * Checks the manager that gathers changes into deltas and sends them as one event at a fixed
 * interval. Track changes a delta under the manager's lock, a pass takes what has gathered and
 * calls the send action, and Record turns each event into text. The fixture drives the passes with
 * manual time, so a test decides to the millisecond which beats run. The pool test uses real
 * threads instead, to see what happens while a send blocks.
 */
#include <future>
#include <latch>

#include "base/manual_time.h"
#include "shared/model/room/update_manager_base.h"
#include "tests/support/poll_until.h"
#include "tests/support/recording_logger.h"
#include "tests/support/wire.h"

namespace Shared::Data {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

struct PointsManager final : UpdateManagerBase<CharacterUpdate, UpdateCharactersEvent> {
    using UpdateManagerBase::UpdateManagerBase;

    /// Without a `mask`, the delta keeps the value but stays empty.
    void Track(int index, int points, CharacterUpdateMask mask = CharacterUpdateMask::Points) {
        // One lock covers all the steps, so a pass cannot take the delta between its mask and its
        // points.
        const std::scoped_lock lock(Mutex);
        GetOrAddUpdate(index).AddToMask(mask);
        // Adding lets several changes before a pass join in one delta.
        GetOrAddUpdate(index).Points += points;
        AddToTracked(index);
    }
};

struct UpdateManagerTest : testing::Test {
    /// Notes each event as "index=points ...;".
    UpdateSendAction Record() {
        return [this](const Velmor::EventBase& event) {
            for (const CharacterUpdate& update : Velmor::MessageCast<UpdateCharactersEvent>(event).Updates) {
                Sent += fmt::format("{}={} ", update.CharacterIndex, update.Points);
            }
            Sent += ";";
        };
    }

    std::string SentWithin(Base::TimeSpan span) {
        // Advance runs the beats that fall due before it returns, and the exchange then empties
        // Sent, so a check sees only what its own span has sent.
        Time.Advance(span);
        return std::exchange(Sent, {});
    }

    Base::ManualTime Time;
    RecordingLogger Logger;
    Velmor::TaskScheduler Scheduler{Logger};
    // Optional, so that a test can destroy the manager while the scheduler lives on. Being
    // declared after Scheduler and Logger, it also goes before them at the end.
    std::optional<PointsManager> Manager{std::in_place, Scheduler, Logger};
    std::string Sent;
};

TEST_F(UpdateManagerTest, APassThatSendsDiscardsEveryDeltaAndAnEmptyOneNone) {
    Manager->Start(100, Record());
    Manager->Track(1, 10, CharacterUpdateMask::None);
    Manager->Track(2, 20, CharacterUpdateMask::None);
    EXPECT_EQ(SentWithin(0ms), "");

    Manager->Track(1, 1);
    EXPECT_EQ(SentWithin(99ms), "");
    // The 10 tracked without a mask was kept and joins the later 1. Character 2 has no mask and is
    // left out, yet this pass drops its 20 as well, which is why it shows 2 and not 22 below.
    EXPECT_EQ(SentWithin(1ms), "1=11 ;");

    Manager->Track(1, 1);
    Manager->Track(2, 2);
    EXPECT_EQ(SentWithin(1s), "1=1 2=2 ;");
}

TEST_F(UpdateManagerTest, StopForgetsAndNothingRunsAfterItOrAfterTheManager) {
    Manager->Start(100, Record());
    Manager->Track(1, 1);
    Manager->Stop();
    Manager->Track(2, 2);
    EXPECT_EQ(SentWithin(1s), "");

    Manager->Start(100, Record());
    // Start runs its first pass without waiting for the interval. The delta made while stopped is
    // still there; the one from before Stop is gone.
    EXPECT_EQ(SentWithin(0ms), "2=2 ;");
    Manager->Track(3, 3);
    Manager.reset();
    EXPECT_EQ(SentWithin(1s), "");
}

TEST_F(UpdateManagerTest, ReScheduleNeedsAStartAndAnAction) {
    Manager->Track(1, 1);
    // Before any Start this neither schedules nor throws, and the delta of character 1 waits on
    // until the pass without an action takes it.
    Manager->ReSchedule(100, Record());
    EXPECT_EQ(SentWithin(1s), "");

    Manager->Start(100, nullptr);
    EXPECT_EQ(ErrorOf([&] { Manager->ReSchedule(500, nullptr); }), "ReSchedule error: No send action");
    Time.Advance();
    Manager->ReSchedule(500, Record());
    EXPECT_EQ(SentWithin(0ms), "") << "the pass without an action has dropped the delta";

    Manager->Track(2, 2);
    // The new interval counts from ReSchedule, so 499 ms bring nothing and the next one does.
    EXPECT_EQ(SentWithin(499ms), "");
    EXPECT_EQ(SentWithin(1ms), "2=2 ;");
}

TEST_F(UpdateManagerTest, AFailedSendLosesItsDeltasButNotAChangeMadeMeanwhile) {
    Manager->Start(100, [&](const Velmor::EventBase&) {
        // This would never return if the pass still held its lock.
        std::async(std::launch::async, [&] { Manager->Track(2, 2); }).get();
        // The pass has already taken its deltas when this throws, so character 1 is not sent
        // again. Character 2 was tracked during the send and belongs to the next pass.
        throw Base::Error("no road");
    });
    Manager->Track(1, 1);
    Time.Advance();
    EXPECT_TRUE(Logger.TakeErrors().ends_with("no road"));

    Manager->ReSchedule(100, Record());
    EXPECT_EQ(SentWithin(1s), "2=2 ;");
}

// On the real pool: a beat that waited for the pass in front of it would hold a thread for as long as that sends.
TEST(UpdateManagerPoolTest, ASendThatBlocksHoldsOneThreadAndTheBeatsBehindItNone) {
    RecordingLogger logger;
    Velmor::TaskScheduler scheduler(logger);
    std::latch released(1);
    std::atomic<int> sends = 0;
    // Declared after `released` and `sends`, which its action uses by reference, so that it is
    // destroyed before them.
    PointsManager manager(scheduler, logger);
    manager.Track(1, 1);
    // An interval of 1 ms lets many beats fall due while the first send waits.
    manager.Start(1, [&](const Velmor::EventBase&) {
        ++sends;
        released.wait();
    });
    EXPECT_TRUE(PollUntil([&] { return sends == 1; }));

    manager.Track(2, 2);
    // Shared, as a run may outlast the test.
    const auto ticks = std::make_shared<std::atomic<int>>();
    (void)scheduler.ScheduleOnInterval([ticks] { ++*ticks; }, 0, 1, /*shortLiving=*/false);
    EXPECT_TRUE(PollUntil([&] { return *ticks >= 50; })) << "an unrelated task of the pool goes on running";
    EXPECT_EQ(sends, 1) << "one pass at a time";

    // The latch stays open once it reaches zero, so later sends pass straight through.
    released.count_down();
    EXPECT_TRUE(PollUntil([&] { return sends == 2; })) << "what changed meanwhile goes with a later beat";
    scheduler.RemoveAll();
}

TEST(NullableFloatTest, IsEqualWithinTheToleranceOrWhenBothAreAbsent) {
    // 2 and 2.5 differ by exactly the tolerance, which still counts as equal. An absent value does
    // not equal 0.
    EXPECT_TRUE(PeriodicSync::AreNullableFloatEqual(2, 2.5f, 0.5f));
    EXPECT_FALSE(PeriodicSync::AreNullableFloatEqual(2, 2.6f, 0.5f));
    EXPECT_FALSE(PeriodicSync::AreNullableFloatEqual(0, std::nullopt, 0.5f));
    EXPECT_TRUE(PeriodicSync::AreNullableFloatEqual(std::nullopt, std::nullopt, 0.5f));
}

}  // namespace
}  // namespace Shared::Data
