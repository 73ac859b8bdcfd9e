/*
 * Checks timers under a hand-driven clock and under the real one, then the parsing, text forms and
 * limits of `DateTime` and `TimeSpan`.
 */
#include <latch>

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "base/manual_time.h"

namespace Base {
namespace {

using namespace std::chrono_literals;

TEST(TimeTest, ManualTimersRunInOrderAtTheirOwnTimeAndSurviveErrors) {
    const Base::LogCapture log;
    ManualTime time;
    const Stopwatch watch;
    std::string trace;
    const auto note = [&](char name) { trace += fmt::format("{}{} ", name, watch.ElapsedMilliseconds()); };
    // Due at 0, 40 and 80 ms; `stopper` at 90 prevents the run at 120. A run notes itself and then
    // throws, which must not end the series, hence three logged errors.
    Timer periodic(0ms, 40ms, [&] {
        note('p');
        throw Error("broken");
    });
    const Timer once(50ms, {}, [&] { Time::Post([&] { note('o'); }); });
    const Timer stopper(90ms, {}, [&] { periodic.Stop(); });

    time.Advance(1s);

    EXPECT_EQ(trace, "p0 p40 o50 p80 ");
    EXPECT_EQ(watch.Elapsed(), 1s);
    EXPECT_EQ(log.Count("broken"), 3);
}

TEST(TimeTest, ABlockedTimerHoldsUpNeitherOthersNorItsOwnStop) {
    struct Gates {
        std::latch Entered{1}, Released{1}, Left{1};
    };
    // Shared by the callbacks, so the latches live as long as the last of them. No manual clock is
    // used here: if `Stop` waited for the callback, or the blocked callback held up `releaser`,
    // the test would hang instead of failing an expectation.
    const auto gates = std::make_shared<Gates>();
    const Timer distant(1h, {}, [] {});
    Timer blocked(1ms, {}, [gates] {
        gates->Entered.count_down();
        gates->Released.wait();
        gates->Left.count_down();
    });

    gates->Entered.wait();
    blocked.Stop();
    const Timer releaser(1ms, {}, [gates] { gates->Released.count_down(); });
    gates->Left.wait();
}

TEST(DateTimeTest, ReadsAndWritesItsTextForms) {
    // 10:15:07.25 at two hours ahead of UTC is 08:15:07.25, written with seven digits because a
    // tick is 100 ns.
    const DateTime time = DateTime::ParseIso("2024-02-29T10:15:07.25+02:00").value();
    EXPECT_EQ(time.ToIso(), "2024-02-29T08:15:07.2500000Z");
    EXPECT_EQ(time.ToString(), "02/29/2024 08:15:07");
    EXPECT_EQ(DateTime::ParseIso("2024-02-29"), time.Date());
    EXPECT_EQ(DateTime::ParseIso("1970-01-01")->Ticks(), 621'355'968'000'000'000);

    for (const char* bad : {"", "2023-02-29", "0000-01-01", "2024-1-1", "2024-01-01T25:00:00", "2024-01-01x"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST(DateTimeTest, ADurationShowsItsDaysAndFractionOnlyWhenItHasThem) {
    // `TimeSpan::min()` has no positive counterpart in 64 bits, so its text can't be made by
    // simply negating the value.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::zero(), "00:00:00"},          {20min, "00:20:00"},
        {48h + 1234ms, "2.00:00:01.2340000"},    {TimeSpan(1), "00:00:00.0000001"},
        {-(25h + 500ms), "-1.01:00:00.5000000"}, {TimeSpan::min(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(ToString(span), text) << span.count();
}

TEST(DateTimeTest, AnyTickCountIsSafe) {
    // The text stops at the last tick of the year 9999 and addition stops at the largest count.
    // INT64_MIN minus INT64_MAX doesn't fit either and gives the smallest span.
    const DateTime huge(INT64_MAX);
    EXPECT_EQ(huge.ToIso(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(huge + 1s, huge);
    EXPECT_EQ(DateTime(INT64_MIN) - huge, TimeSpan::min());
}

}  // namespace
}  // namespace Base
