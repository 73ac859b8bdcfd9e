/*
 * Checks which lines each log level lets through, which channel they go to and their exact text,
 * with a manual clock to keep the time stamps fixed.
 */
#include "framework/logging/console_logger.h"

#include <gtest/gtest.h>

#include "base/manual_time.h"

namespace Velmor {
namespace {

using Channel = Base::Log::Level;

TEST(ConsoleLoggerTest, LevelBitsChooseLinesAndEachGoesToItsChannel) {
    using Lines = std::vector<std::pair<Channel, std::string>>;
    Base::ManualTime time;
    time.Advance(std::chrono::milliseconds(1500));
    // After 1500 ms the clock shows second 01, and the number behind the bar is 1500.
    const Lines::value_type info{Channel::Info, "06/01/2025 12:00:01|1500 INFO: i"};
    // Channel and method differ by one step: Debug lines go to the Warning channel, and Warning
    // lines to Error, with ERROR in their text as well.
    const Lines::value_type debug{Channel::Warning, "06/01/2025 12:00:01|1500 DEBUG: d"};
    const Lines::value_type warning{Channel::Error, "06/01/2025 12:00:01|1500 ERROR: w"};

    Lines lines;
    Code::Network::AppConsoleLogger logger(
        LogLevel::Error, [&](Channel channel, std::string_view line) { lines.emplace_back(channel, line); });
    // The levels are bits and not thresholds: Debug alone leaves out Info lines. Warnings get
    // through at each level tried here.
    const std::pair<LogLevel, Lines> cases[] = {{LogLevel::Error, {warning}},
                                                {LogLevel::Info, {info, warning}},
                                                {LogLevel::Debug, {debug, warning}},
                                                {LogLevel::Info | LogLevel::Debug, {info, debug, warning}}};
    for (const auto& [level, expected] : cases) {
        logger.SetLogLevel(level);
        logger.Info("i");
        logger.Debug("d");
        logger.Warning("w");
        // Comparing also empties the list for the next case.
        EXPECT_EQ(std::exchange(lines, {}), expected);
    }
    EXPECT_THROW(logger.Error("Peer", "Connect", "no"), Base::NotImplementedError);
}

TEST(ConsoleLoggerTest, StandardOutputGetsThePrefixAndTheJoinedMessage) {
    const Base::ManualTime time;
    testing::internal::CaptureStdout();
    ConsoleLogger logger("P", LogLevel::Info);
    logger.Info("Peer", "Connect", "ok");
    // Written although the level is Info, and to standard output like the line before it.
    logger.Error("no");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "P06/01/2025 12:00:00|0 INFO: Peer.Connect: ok\nP06/01/2025 12:00:00|0 ERROR: no\n");
}

}  // namespace
}  // namespace Velmor
