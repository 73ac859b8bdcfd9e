#include "tools/tour/balance.h"

#include <gtest/gtest.h>

namespace Tour {
namespace {

// Attacks start by themselves, so the stages that count sheep or points are those that could be won by waiting.
TEST(BalanceTest, EarlyStagesAreWonByPlayingAndLostByStandingStill) {
    for (const int stage : {1, 4, 5}) {
        SCOPED_TRACE(stage);
        EXPECT_TRUE(TryStage(stage, 1, Effort::Plays).IsWon);
        EXPECT_FALSE(TryStage(stage, 1, Effort::StandsStill).IsWon);
    }
}

TEST(BalanceTest, ASeedGivesTheSameBattleAgain) {
    constexpr int kScoreStageWithEveryKind = 24;
    const auto play = [](std::uint64_t seed) {
        const Trial trial = TryStage(kScoreStageWithEveryKind, seed, Effort::Plays);
        return std::pair(trial.Reached, trial.Seconds);
    };
    const auto first = play(1);
    EXPECT_NE(play(2), first);
    EXPECT_EQ(play(1), first);
}

}  // namespace
}  // namespace Tour
