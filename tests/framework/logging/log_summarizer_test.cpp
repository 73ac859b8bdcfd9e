#include "framework/logging/log_summarizer.h"

#include <gtest/gtest.h>

#include "base/manual_time.h"
#include "tests/support/recording_logger.h"

namespace Velmor {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

TEST(LogSummarizerTest, EachSourceWritesItsFirstLinesAndThenACountPerInterval) {
    Base::ManualTime time;
    Testing::RecordingLogger logger;
    LogSummarizer summarizer(logger, 2, 1s);

    for (const char* line : {"a0", "a1", "a2", "a3", "a4"}) summarizer.Error("Ann", line);
    summarizer.Error("Bob", "b0");
    time.Advance(999ms);
    summarizer.Flush();
    EXPECT_EQ(logger.Errors(), (Lines{"a0", "a1", "b0"})) << "no interval is over yet";

    time.Advance(1ms);
    summarizer.Error("Ann", "a5");
    summarizer.Error("Ann", "a6");
    summarizer.Error("Ann", "a7");
    summarizer.Flush();
    EXPECT_EQ(logger.Errors(), (Lines{"a0", "a1", "b0", "Ann: 3 more in 00:00:01", "a5", "a6"}))
        << "Bob left nothing out";

    time.Advance(1s);
    summarizer.Flush();
    summarizer.Flush();
    EXPECT_EQ(logger.Errors().back(), "Ann: 1 more in 00:00:01");
    EXPECT_EQ(logger.Errors().size(), 7U);
}

TEST(LogSummarizerTest, ASummarizingLoggerCountsAnErrorLineThatComesAgainAndPassesTheRest) {
    Base::ManualTime time;
    const auto inner = std::make_shared<Testing::RecordingLogger>();
    SummarizingLogger logger(inner, 2, 1s);

    for (int line = 0; line < 50; ++line) logger.Error("player 3 already has a character");
    logger.Error("another");
    logger.Info("news");
    time.Advance(1s);
    logger.Flush();

    EXPECT_EQ(inner->Errors(), (Lines{"player 3 already has a character", "player 3 already has a character", "another",
                                      "player 3 already has a character: 48 more in 00:00:01"}));
}

}  // namespace
}  // namespace Velmor
