#include "tools/tour/balance.h"

#include <atomic>

#include <gtest/gtest.h>

#include "client/battle/score/score_service.h"
#include "client/services/stats/project_stats_provider.h"
#include "tests/support/scripted_http_server.h"
#include "tools/tour/battle_player.h"

namespace Tour {
namespace {

constexpr int kScoreStageWithEveryKind = 24;

/// The score and the seconds of a single battle, with the router at `routerUrl`. With `inFrame`, it tells when the game
/// is in the middle of a frame.
std::pair<int, float> PlayScoreStage(std::uint64_t seed, const std::string& routerUrl,
                                     std::atomic<bool>* inFrame = nullptr) {
    Driver game;
    game.Options.Device.RandomSeed = seed;
    game.Options.Settings.Json = fmt::format(R"({{"RouterUrl": "{}"}})", routerUrl);
    game.ReplaceScene("farm");
    if (inFrame) {
        game.RunFrame = [inFrame](Code::App::Game& running) {
            *inFrame = true;
            running.Frame();
            *inFrame = false;
            inFrame->notify_all();
        };
    }
    BattleDriver battle(game);
    BattlePlayer player(game, seed);
    battle.StartSingleBattle(kScoreStageWithEveryKind);
    player.PlayToTheEnd();
    return {game.Service<Code::Battle::IScoreService>().Score(),
            game.Service<Code::Services::IProjectStatsProvider>().LastRoundDuration()};
}

// Attacks start by themselves, so the stages that count sheep or points are those that could be won by waiting.
TEST(BalanceTest, EarlyStagesAreWonByPlayingAndLostByStandingStill) {
    for (const int stage : {1, 4, 5}) {
        SCOPED_TRACE(stage);
        EXPECT_TRUE(TryStage(stage, 1, Effort::Plays).IsWon);
        EXPECT_FALSE(TryStage(stage, 1, Effort::StandsStill).IsWon);
    }
}

// What the quest names, and not only animals: the second stage is won on grass alone.
TEST(BalanceTest, ANewcomerWinsTheFirstStagesByGoingForWhatTheQuestNames) {
    for (const int stage : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(stage);
        EXPECT_TRUE(TryStage(stage, 1, Effort::Plays, kNewcomer).IsWon);
    }
}

TEST(BalanceTest, ASeedGivesTheSameBattleAgain) {
    const auto play = [](std::uint64_t seed) {
        const Trial trial = TryStage(kScoreStageWithEveryKind, seed, Effort::Plays);
        return std::pair(trial.Reached, trial.Seconds);
    };
    const auto first = play(1);
    EXPECT_NE(play(2), first);
    EXPECT_EQ(play(1), first);
}

// A newcomer alone may neither win nor fall within the watch; the trial ends either way, the same for a seed.
TEST(BalanceTest, ANewcomerOnlineIsWatchedUntilItFallsOrTheWatchEnds) {
    const Trial trial = TryOnline(1, 1, kNewcomer);
    const float watch = std::chrono::duration<float>(kNewcomersWatch).count();
    EXPECT_LE(trial.SecondsOnItsFeet, watch + 1);
    if (!trial.IsKnockedOut && !trial.IsWon) EXPECT_GE(trial.SecondsOnItsFeet, watch - 1);
    if (trial.SecondsToLevel) EXPECT_LE(*trial.SecondsToLevel, trial.SecondsOnItsFeet);
    if (trial.SecondsToQueensLevel) {
        ASSERT_TRUE(trial.SecondsToLevel);
        EXPECT_LE(*trial.SecondsToLevel, *trial.SecondsToQueensLevel);
        EXPECT_LE(*trial.SecondsToQueensLevel, trial.SecondsOnItsFeet);
    }
    // The queen is bumped only at her level.
    if (trial.IsWon) EXPECT_TRUE(trial.SecondsToQueensLevel);
    // A knock-out names what gave the blow; a ram still on its feet names nothing.
    if (trial.IsKnockedOut) EXPECT_NE(trial.FelledBy, "unknown");
    EXPECT_EQ(trial.FelledBy.empty(), !trial.IsKnockedOut);

    const Trial again = TryOnline(1, 1, kNewcomer);
    EXPECT_EQ(std::tuple(again.Reached, again.SecondsOnItsFeet, again.SecondsToLevel, again.SecondsToQueensLevel,
                         again.FelledBy),
              std::tuple(trial.Reached, trial.SecondsOnItsFeet, trial.SecondsToLevel, trial.SecondsToQueensLevel,
                         trial.FelledBy));
}

// One router fails at once, the other only after the frame that asked it has ended.
TEST(BalanceTest, ASeedGivesTheSameBattleHoweverSoonTheRouterFails) {
    std::atomic<bool> inFrame = false;
    const Testing::ScriptedHttpServer late([&](const httplib::Request&, httplib::Response& response) {
        inFrame.wait(true);
        response.status = 503;
    });
    EXPECT_EQ(PlayScoreStage(1, late.Url(), &inFrame), PlayScoreStage(1, "http://127.0.0.1:1"));
}

}  // namespace
}  // namespace Tour
