/*
 * Drives the timers by hand with Update, and through the manager and the delay awaiter with
 * simulated frames. Events are gathered as letters in one string, so a single comparison checks
 * both their number and their order. Durations are picked so that updates overshoot the end, which
 * shows what becomes of the remainder.
 */
#include <gtest/gtest.h>

#include "client/services/timers/delay_awaiter.h"
#include "client/services/timers/timer_extensions.h"
#include "client/services/timers/timer_manager.h"
#include "tests/support/test_world.h"

namespace Code::Services {
namespace {

using namespace std::chrono_literals;

class TimersTest : public testing::Test, public Testing::TestWorld {
protected:
    // The connection is kept in the fixture, because the handler captures it.
    void Watch(const ITimer& timer) {
        _connections += timer.ExpiredEvent().Connect([this](ITimer&) { _events += 'E'; });
    }

    /// E for an expiry, T for a tick.
    std::string _events;
    Base::Connections _connections;
};

TEST_F(TimersTest, TimerExpiresOnceAndCanContinue) {
    Timer timer;
    Watch(timer);
    timer.Start(0);
    EXPECT_EQ(_events, "") << "a new timer is expired already";

    timer.Start(2);
    timer.Update(0.5f);
    // Of 2 seconds, 0.5 have gone: whole seconds lapsed round down to 0, and the remaining 1.5
    // round up to 2.
    EXPECT_EQ(std::tuple(timer.Progress(), timer.SecondsLapsed(), timer.SecondsRemaining()), std::tuple(0.25f, 0, 2));
    timer.Update(3);
    timer.Update(3);
    EXPECT_EQ(_events, "E");
    EXPECT_EQ(std::tuple(timer.Progress(), timer.TimeRemaining()), std::tuple(1.0f, 0.0f));

    // The first Update(3) overran the 2 seconds by 1.5, and that overrun counts against the new 5,
    // leaving 3.5. The second one came after expiry and adds nothing.
    timer.Continue(5);
    EXPECT_EQ(timer.TimeRemaining(), 3.5f);
    timer.Stop(/*reset=*/false);
    EXPECT_TRUE(timer.Expired());
    timer.Stop(/*reset=*/true);
    EXPECT_FALSE(timer.Expired());
    EXPECT_EQ(_events, "E");
}

TEST_F(TimersTest, LoopedTimerDropsTheRemainderAndStopsWithoutADuration) {
    LoopedTimer timer;
    Watch(timer);
    timer.Start(1);
    // Expiries fall on the second and fourth updates, at 1.5 each time, and the extra 0.5 is lost.
    // Carrying it over would give three expiries in 3.75 seconds.
    for (int i = 0; i < 5; ++i) timer.Update(0.75f);
    EXPECT_EQ(std::exchange(_events, ""), "EE");

    timer.Start(0);
    timer.Update(1);
    EXPECT_EQ(_events, "E");
    EXPECT_TRUE(timer.Expired());
}

TEST_F(TimersTest, SecondTickDropsTheRemainderAndComesAfterTheExpiry) {
    SecondTickTimer timer;
    Watch(timer);
    _connections += timer.TickEvent().Connect([this](ISecondTickTimer&) { _events += 'T'; });
    timer.Start(3);

    for (int i = 0; i < 5; ++i) {
        timer.Update(0.75f);
        _events += '.';
    }

    // Ticks also restart from zero, so 3 seconds give two of them, at updates two and four. The
    // fourth reaches 3.0 as well, and E comes before T.
    EXPECT_EQ(_events, ".T..ET..");
}

TEST_F(TimersTest, ManagerKeepsATimerThatRestartsItselfAndLetsAnExpiredOneGo) {
    Services().Bind<IFrameUpdatingService>().To<UpdateManager>();
    Services().Bind<ITimerService>().To<TimerManager>();
    Services().Resolve<IFrameUpdatingService>().Initialize();
    auto& timers = Services().Resolve<ITimerService>();
    timers.Initialize();

    // Held weakly, so that only the manager keeps the timer alive and its release can be seen at
    // the end.
    const std::weak_ptr<Timer> timer = timers.StartTimer<Timer>(1);
    Watch(*timer.lock());
    _connections += timer.lock()->ExpiredEvent().Connect([&](ITimer&) {
        // Relies on the handler from Watch having added its letter already. At the second expiry
        // the string is "EE", so the timer isn't started again.
        if (_events == "E") timers.StartTimer(timer.lock(), 1);
    });

    Advance(1500ms);
    EXPECT_EQ(_events, "E");
    Advance(1s);
    EXPECT_EQ(_events, "EE");
    EXPECT_TRUE(timer.expired());
}

TEST_F(TimersTest, OnlyThePlainClockDelayRunsWhileGameTimeStands) {
    IDelayAwaiter& awaiter = World.Project().Root().AddComponent<DelayAwaiter>();
    World.GetClock().SetTimeScale(0);
    const Base::Task<> none = awaiter.Delay(0);
    const Base::Task<> some = awaiter.Delay(50);
    const Base::Task<> plain = awaiter.Delay(50, [this] { _events += 'E'; });

    Advance(1s);
    EXPECT_TRUE(plain.IsCompleted());
    EXPECT_EQ(_events, "E");
    EXPECT_FALSE(none.IsCompleted());

    World.GetClock().SetTimeScale(1);
    // Frames last 20 ms, so 50 ms of game time takes three of them: two reach only 40 ms.
    Step(2);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FALSE(some.IsCompleted());
    Step();
    EXPECT_TRUE(some.IsCompleted());
}

TEST_F(TimersTest, RemainingTimeIsCountedAndWritten) {
    const Base::DateTime start = Base::Time::UtcNow();
    Time.Advance(15900ms);
    // 4.1 seconds are left and read as 5; a span already over gives 0, not a negative number.
    EXPECT_EQ(TimerExtensions::GetRemainingSeconds(20, start), 5);
    EXPECT_EQ(TimerExtensions::GetRemainingSeconds(10, start), 0);
    // 3725 seconds are 1 h 2 min 5 s: with hours present the seconds are left out. In the next
    // case the whole day is dropped and 65 seconds remain.
    EXPECT_EQ(TimerExtensions::GetTimerString(3725), "01ч 02м ");
    EXPECT_EQ(TimerExtensions::GetTimerString(24 * 3600 + 65), "01м 05с");
}

}  // namespace
}  // namespace Code::Services
