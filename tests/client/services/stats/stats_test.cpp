/*
 * Checks which player statistics survive in the settings store and which live only in memory. The
 * store is seeded before the provider is asked for, and results are read back from the reported
 * event, from the disk copy or after a second Initialize.
 */
#include <gtest/gtest.h>

#include "client/services/stats/selected_character_provider.h"
#include "tests/client/services/services_world.h"

namespace Code::Services {
namespace {

class StatsTest : public testing::Test, public Testing::ServicesWorld {};

TEST_F(StatsTest, CountersGoOnFromTheSaveAndRideOnLaterEvents) {
    Store.SetInt("game_cyle_count", 4);
    Store.SetString("game_cyle_id", "last-room");
    IProjectStatsProvider& stats = Get<IProjectStatsProvider>();
    EXPECT_EQ(stats.GetLastGameCycleId(), "last-room");

    stats.SetGameCycleCount(stats.GetGameCycleCount() + 1);
    stats.SetTotalGamePlayed(9);
    stats.SetWinGameCycleCount(2);
    Analytics().ReportEvent("shop", /*sendDefaultParameters=*/true);

    // The 5 is the seeded 4 plus one and the 9 was set just above; both ride on an event that
    // mentions neither.
    EXPECT_EQ(Kit().Take(), Lines{"shop cycles=5 rounds=9"});
    EXPECT_EQ(OnDisk().GetInt("game_cyle_count"), 5);
    EXPECT_EQ(OnDisk().GetInt("total_games"), 9);
    EXPECT_EQ(OnDisk().GetInt("win_game_cyle_count"), 2);
}

TEST_F(StatsTest, ARoundHasNoDurationUntilOneHasFinished) {
    IProjectStatsProvider& stats = Get<IProjectStatsProvider>();
    stats.SetRoundStartTime(10);
    EXPECT_EQ(stats.LastRoundDuration(), 0);
    stats.SetRoundFinishedTime(25);
    EXPECT_EQ(stats.LastRoundDuration(), 15);
}

TEST_F(StatsTest, TheChosenCharacterIsKeptButTheFamilyIsNot) {
    Services().Bind<ISelectedCharacterProvider>().To<SelectedCharacterProvider>();
    ISelectedCharacterProvider& selected = Get<ISelectedCharacterProvider>();
    selected.Initialize();
    selected.SelectCharacter(1, "shop");
    EXPECT_FALSE(Store.HasKey("selected_character_id"));

    selected.SelectCharacter(6, "shop");
    selected.SetStageType(StageType::Hog);
    // Initializing again stands in for a restart: id 6 comes back, while the Hog set just before
    // falls back to Raw.
    selected.Initialize();

    EXPECT_EQ(selected.SelectedCharacterId(), 6);
    EXPECT_EQ(selected.StageType(), StageType::Raw);
}

}  // namespace
}  // namespace Code::Services
