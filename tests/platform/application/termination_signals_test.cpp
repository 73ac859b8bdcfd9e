#include "platform/application/termination_signals.h"

#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

namespace Platform::TerminationSignals {
namespace {

using namespace std::chrono_literals;

// Each in a child of its own, which holds the signals as the game does and then is sent one.
TEST(TerminationSignalsTest, ASignalThatTheBusyMainThreadNeverAnswersEndsTheProcessAfterTheLimit) {
    const auto stuck = [] {
        Hold();
        const Watch watch(100ms);
        kill(getpid(), SIGTERM);
        // A frame that never ends.
        while (true) std::this_thread::sleep_for(10ms);
    };
    EXPECT_EXIT(stuck(), testing::ExitedWithCode(128 + SIGTERM), "did not answer the signal");
}

TEST(TerminationSignalsTest, AnAnsweredSignalLeavesTheExitToTheMainThreadHoweverLongItTakes) {
    const auto orderly = [] {
        Hold();
        Watch watch(100ms);
        kill(getpid(), SIGINT);
        while (!watch.IsAsked()) std::this_thread::sleep_for(1ms);
        watch.Answer();
        std::this_thread::sleep_for(300ms);
        std::_Exit(7);
    };
    EXPECT_EXIT(orderly(), testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace Platform::TerminationSignals
