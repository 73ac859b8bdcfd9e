#include "platform/application/termination_signals.h"

#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

namespace Platform::TerminationSignals {
namespace {

using namespace std::chrono_literals;

// Each in a child of its own, which holds the signals as the game does and then is sent one.
TEST(TerminationSignalsTest, ASignalThatTheMainThreadNeverAnswersEndsTheProcess) {
    const auto busy = [] {
        Hold();
        const Watch watch(100ms);
        kill(getpid(), SIGTERM);
        // A frame that never ends, at work on the processor.
        for (volatile int spin = 0;; spin = spin + 1) {
        }
    };
    EXPECT_EXIT(busy(), testing::ExitedWithCode(128 + SIGTERM), "did not answer the signal");

    const auto waiting = [] {
        Hold();
        const Watch watch(100ms);
        kill(getpid(), SIGINT);
        // A frame that never ends, stuck in a wait.
        while (true) std::this_thread::sleep_for(10ms);
    };
    EXPECT_EXIT(waiting(), testing::ExitedWithCode(128 + SIGINT), "did not answer the signal");
}

TEST(TerminationSignalsTest, AFrameThatIsOnlyKeptWaitingStillEndsInGoodOrder) {
    // As on a machine busy with other work: the frame takes longer than the limit on the clock, not on the processor.
    const auto kept = [] {
        Hold();
        Watch watch(200ms);
        kill(getpid(), SIGTERM);
        while (!watch.IsAsked()) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(400ms);
        watch.Answer();
        std::_Exit(7);
    };
    EXPECT_EXIT(kept(), testing::ExitedWithCode(7), "");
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
