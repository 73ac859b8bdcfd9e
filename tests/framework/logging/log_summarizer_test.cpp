/*
 * Checks that a flood of error lines is cut down to the first few of each source and one count per
 * interval. A source is a name, given directly to LogSummarizer or taken by SummarizingLogger from
 * the Sender in force. The manual clock decides when an interval is over, and the count is then
 * written by a Flush or by the next line of that source.
 */
#include "framework/logging/log_summarizer.h"

#include <algorithm>
#include <thread>

#include <fmt/format.h>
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

    // Two lines may pass, so a2, a3 and a4 are only counted.
    for (const char* line : {"a0", "a1", "a2", "a3", "a4"}) summarizer.Error("Ann", line);
    summarizer.Error("Bob", "b0");
    time.Advance(999ms);
    summarizer.Flush();
    EXPECT_EQ(logger.Errors(), (Lines{"a0", "a1", "b0"})) << "no interval is over yet";

    time.Advance(1ms);
    // The interval is over, so this line first brings out Ann's count of 3 and then starts a new
    // interval with room for a5 and a6.
    summarizer.Error("Ann", "a5");
    summarizer.Error("Ann", "a6");
    summarizer.Error("Ann", "a7");
    summarizer.Flush();
    EXPECT_EQ(logger.Errors(), (Lines{"a0", "a1", "b0", "Ann: 3 more in 00:00:01", "a5", "a6"}))
        << "Bob left nothing out";

    time.Advance(1s);
    summarizer.Flush();
    // A second Flush has nothing to add: six lines from before and one count make 7.
    summarizer.Flush();
    EXPECT_EQ(logger.Errors().back(), "Ann: 1 more in 00:00:01");
    EXPECT_EQ(logger.Errors().size(), 7U);
}

TEST(LogSummarizerTest, ASummarizingLoggerSummarisesBySenderWhateverNumbersTheLinesHold) {
    Base::ManualTime time;
    const auto inner = std::make_shared<Testing::RecordingLogger>();
    SummarizingLogger logger(inner, 2, 1s);

    {
        const SummarizingLogger::Sender ann("Ann");
        for (int line = 0; line < 5000; ++line) logger.Error(fmt::format("can not find character {}", line));
        {
            // Bob is the sender inside this block, and Ann is again after it. Her 5000 + 1 lines
            // less the 2 written give 4999.
            const SummarizingLogger::Sender bob("Bob");
            logger.Error("bob 1");
        }
        logger.Error("can not find character -1");
    }
    // Both senders are gone by now, so these lines fall under one shared source, and 3 - 2 = 1 is
    // left out.
    std::jthread([&] {
        logger.Error("timer 1");
        logger.Error("timer 2");
        logger.Error("timer 3");
    }).join();
    logger.Info("news");
    time.Advance(1s);
    logger.Flush();

    EXPECT_EQ(inner->Errors(),
              (Lines{"can not find character 0", "can not find character 1", "bob 1", "timer 1", "timer 2",
                     "Ann: 4999 more in 00:00:01", "Lines of no sender: 1 more in 00:00:01"}));
    // A Flush after the interval also forgets the sources, which keeps the table from growing.
    EXPECT_EQ(logger.Summarizer().SourceCount(), 0U);
}

TEST(LogSummarizerTest, MemoryStaysBoundedHoweverManySourcesThereAre) {
    Base::ManualTime time;
    Testing::RecordingLogger logger;
    LogSummarizer summarizer(logger, 1, 1s);

    for (int source = 0; source < 10'000; ++source) {
        summarizer.Error(fmt::format("peer {}", source), "a");
        summarizer.Error(fmt::format("peer {}", source), "b");
    }

    // The extra one is the shared source for all names that come once the table is full.
    EXPECT_LE(summarizer.SourceCount(), LogSummarizer::kMostSources + 1);
    EXPECT_EQ(logger.Errors().size(), LogSummarizer::kMostSources + 1) << "one line for each, and one for the rest";
    time.Advance(1s);
    summarizer.Flush();
    const Lines lines = logger.Errors();
    // Each name beyond the limit sends two lines, and one line of them all was written. A limit of
    // 1,000 would give 2 * 9,000 - 1 = 17,999.
    EXPECT_EQ(std::ranges::count(lines, fmt::format("Other sources: {} more in 00:00:01",
                                                    2 * (10'000 - LogSummarizer::kMostSources) - 1)),
              1);
    EXPECT_EQ(summarizer.SourceCount(), 0U);
}

}  // namespace
}  // namespace Velmor
