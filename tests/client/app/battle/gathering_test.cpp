/*
 * Plays the gathering of loot in single battles: items are placed, the player walks to them, and
 * the effects are read from the player's record, the services and what is shown. Storage and quest
 * settings are changed before the battle starts. An item leaves the list when it is taken or
 * explodes, but the reference a test holds to it is still used afterwards. When a test ends, the
 * errors of the battle must equal the ones it announced.
 */
#include <gtest/gtest.h>

#include "client/battle/gathering/gathering_item_manager.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/score/combo_service.h"
#include "client/battle/score/score_service.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "shared/model/storage/storage_helpers.h"
#include "tests/client/app/battle_harness.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;
using namespace Shared::Data;
using namespace Testing::PickUpIds;

class GatheringTest : public testing::Test, public Testing::BattleHarness {
protected:
    // Four units from the spawn is out of gathering reach, so walking back to the spawn counts as
    // leaving the item.
    static constexpr Vector3 kSpot = kSpawnPoint + Vector3(4, 0, 0);

    GatheringTest() { ClearMap(); }
    // Runs after the test body, while the harness base is still alive. A test that provokes errors
    // has to list them in ExpectedErrors before it returns.
    ~GatheringTest() override { EXPECT_EQ(BattleErrors(ExpectedErrors), Texts()); }

    // The loot has to be placed before the battle starts. The result is the first item in the
    // list, which is the one placed here only if the test placed no other.
    GatheringItem& StartWith(int itemId, GameItemType type = GameItemType::PickUp) {
        PlaceLoot(type, itemId, kSpot);
        StartSingleBattle();
        return *Items().at(0);
    }

    // Waits for the node to be switched off, not for the effect on the record, so callers advance
    // further before reading that. A failed ASSERT leaves only this helper; the test body goes on.
    void Take(const GatheringItem& item) {
        WalkTo(PositionOf(item), 1.5f);
        ASSERT_TRUE(StepUntil([&] { return !item.GetNode().ActiveSelf(); }));
    }

    Texts ExpectedErrors;
};

TEST_F(GatheringTest, AChestIsTakenByStayingAtItAndLeavingStartsItAfresh) {
    const GatheringItem& chest = StartWith(1, GameItemType::LootBox);
    EXPECT_FALSE(IsShown("FarmChest/Progress"));

    WalkTo(kSpot, 1.5f);
    // Stops partway, while the label is visible. The cast below cuts off the fraction, so a
    // progress of 0.437 reads 43%.
    ASSERT_TRUE(StepUntil([&] { return chest.Progress() > 0.4f; }));
    EXPECT_TRUE(IsShown("FarmChest/Progress"));
    EXPECT_EQ(TextAt("FarmChest/Progress"), fmt::format("{}%", static_cast<int>(chest.Progress() * 100)));

    // Leaving discards the progress, so the Take below has to gather from zero.
    WalkTo(kSpawnPoint);
    EXPECT_EQ(chest.Progress(), 0);
    EXPECT_FALSE(IsShown("FarmChest/Progress"));

    Take(chest);
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(IsPlaying("Particles/LootBox"));
    EXPECT_TRUE(IsTextShown("Farm chest!"));
    Advance(200ms);
    EXPECT_EQ(RecordOf(Me()).Experience, StorageHelpers::GetParameterValue<int>(Storage(), "ExperiencePerLootBox"));
}

TEST_F(GatheringTest, NobodyGathersAnItemThatTwoStandAt) {
    GatheringItem& chest = StartWith(1, GameItemType::LootBox);
    WalkTo(kSpot, 1.5f);
    ASSERT_TRUE(chest.InGathering());

    // Only an index is registered with the chest; no second character has to exist for the item to
    // count two.
    const int rival = Me().CharacterIndex() + 1;
    chest.AddGatherCharacter(rival);
    // Progress stays at 0 however long both are registered. Once the rival is removed, the player
    // who never left can finish.
    Advance(5s);
    EXPECT_EQ(chest.Progress(), 0);

    chest.RemoveGatherCharacter(rival);
    Take(chest);
}

TEST_F(GatheringTest, AGoldenHeartAddsHealth) {
    const GatheringItem& heart = StartWith(kHeart);
    const int health = RecordOf(Me()).CurrentHealth;
    Take(heart);
    Advance(200ms);

    EXPECT_EQ(RecordOf(Me()).CurrentHealth, health + 1);
    EXPECT_TRUE(IsPlaying("Particles/Health"));
}

TEST_F(GatheringTest, IvyAddsWholeMultiplesOfSpeedForWholeSeconds) {
    // Neither value divides evenly. With 150 the speed exactly doubles, and 2900 lasts two seconds
    // and not 2.9: the speed is still double after 1.7 seconds and normal again after 2.1.
    Storage().PickUps[kIvy]->Value1 = 150;
    Storage().PickUps[kIvy]->Value2 = 2900;
    const GatheringItem& ivy = StartWith(kIvy);
    const auto& stats = Service<IPlayerCharacterStatsProvider>();
    const float speed = stats.MoveSpeed();

    Take(ivy);
    Advance(1700ms);
    EXPECT_EQ(stats.MoveSpeed(), 2 * speed);
    Advance(400ms);
    EXPECT_EQ(stats.MoveSpeed(), speed);
}

TEST_F(GatheringTest, ALitBombHurtsWhoeverStaysAndSparesWhoeverRuns) {
    // The bombs lie eight units apart on either side of the spawn, so running from the first leads
    // to the second.
    const Vector3 farSpot = kSpawnPoint - Vector3(4, 0, 0);
    PlaceLoot(GameItemType::PickUp, kBomb, farSpot);
    StartWith(kBomb);
    const int health = RecordOf(Me()).CurrentHealth;

    WalkTo(kSpot, 1.5f);
    Advance(700ms);
    EXPECT_TRUE(Items().front()->IsGathered());
    EXPECT_TRUE(IsShown("Bomb/fuse"));
    WalkTo(farSpot, 1.5f);
    // One item left means the first bomb has gone off with the player away from it. The pause
    // before reading the health gives any damage time to arrive.
    ASSERT_TRUE(StepUntil([&] { return Items().size() == 1; }));
    EXPECT_TRUE(IsPlaying("Explosion"));
    Advance(200ms);
    EXPECT_EQ(RecordOf(Me()).CurrentHealth, health);

    // This time the player stays at the second bomb, and its explosion costs one health.
    ASSERT_TRUE(StepUntil([&] { return Items().empty(); }));
    Advance(200ms);
    EXPECT_EQ(RecordOf(Me()).CurrentHealth, health - 1);
}

TEST_F(GatheringTest, GrassEatenInARowBuildsAComboAndANewLevel) {
    // All four lie on one spot, so they are eaten without a pause that would end the combo.
    for (int i = 0; i < 4; ++i) PlaceLoot(GameItemType::PickUp, kGrass, kSpot);
    StartSingleBattle();
    WalkTo(kSpot, 1.5f);
    ASSERT_TRUE(StepUntil([&] { return Items().empty(); }));
    Step(2);

    // Each grass is worth 5 times the combo it reaches: 5, 10, 15 and 20 make 50.
    EXPECT_EQ(Service<IScoreService>().Score(), 5 + 10 + 15 + 20);
    EXPECT_TRUE(IsTextShown("50"));
    EXPECT_TRUE(IsTextShown("x4"));
    EXPECT_TRUE(IsShown("Me/Level2"));
    EXPECT_TRUE(IsPlaying("LevelUp"));
    EXPECT_TRUE(IsTextShown("Level up!"));

    EXPECT_TRUE(StepUntil([&] { return Service<IComboService>().ComboValue() == 0; }));
}

TEST_F(GatheringTest, AMushroomsQuestPaysItsExperience) {
    // The file replaces the side quests on offer with a single one, so the mushroom can give no
    // other. It has to be in place before the battle starts.
    World().Assets().AddFile("config/battle/quests.json", R"({"_quests": [
        {"id": 1, "name": "Stretch your legs", "type": "Walking", "goalValue": 6, "rewardXp": 70}]})");
    Take(StartWith(kMushroom));
    Advance(200ms);
    EXPECT_TRUE(IsTextShown("Stretch your legs"));
    // Read after the mushroom's own effect, so that the later difference is the reward of 70
    // alone.
    const int experience = RecordOf(Me()).Experience;

    // From the mushroom's spot to here is about nine units, more than the goal of six.
    WalkTo(kSpawnPoint - Vector3(5, 0, 0));
    Advance(200ms);
    EXPECT_FALSE(IsTextShown("Stretch your legs"));
    EXPECT_TRUE(IsTextShown("Side quest done!"));
    EXPECT_EQ(RecordOf(Me()).Experience, experience + 70);
    EXPECT_EQ(Service<IQuestTracker>().ActiveQuestCount(), 1) << "the stage's own";
}

TEST_F(GatheringTest, AnItemThatGrowsBackIsTheSameObjectAndAsGoodAsNew) {
    PlaceLoot(GameItemType::PickUp, kBomb, kSpot);
    // The map was cleared, so the first spawn point is the bomb's. The related entities are filled
    // again after the edit and before the battle starts.
    Storage().LootSpawnPoints.begin()->RespawnDelayMs = 4000;
    Storage().FillRelatedEntities();
    StartSingleBattle();
    const GatheringItem& bomb = *Items().at(0);
    Take(bomb);
    WalkTo(kSpawnPoint);

    ASSERT_TRUE(StepUntil([&] { return !Items().empty(); }));
    // The player waits at the spawn, out of reach, so a fuse or progress seen now could only be
    // left over from the first time.
    Advance(1s);
    EXPECT_EQ(Items().front(), &bomb);
    EXPECT_FALSE(bomb.IsGathered());
    EXPECT_FALSE(IsShown("Bomb/Progress"));
    EXPECT_FALSE(IsShown("Bomb/danger"));
    Take(bomb);
}

TEST_F(GatheringTest, EveryItemOfTheCatalogueCanBeShownAndNothingElse) {
    StartSingleBattle();
    auto& manager = Service<IGatheringItemManager>();
    int index = 100;
    // Takes a fresh index for each spawn and despawns it again, so the list is empty before the
    // next call and an item in it can only be the new one.
    const auto shows = [&](RelatedObjectType type, std::optional<int> id, std::optional<Position> at = Position(9, 0)) {
        manager.Spawn({++index, type, id, at});
        const bool isShown = !Items().empty();
        manager.Despawn(index);
        return isShown;
    };

    for (const PickUp& pickUp : Storage().PickUps) EXPECT_TRUE(shows(RelatedObjectType::PickUp, pickUp.Id));
    for (const LootBox& box : Storage().LootBoxes) EXPECT_TRUE(shows(RelatedObjectType::LootBox, box.Id));
    EXPECT_TRUE(shows(RelatedObjectType::DeathBox, 7));
    // A raft is no gathering item, and an item without a position has nowhere to stand. Both are
    // passed over without an error, unlike the unknown id and type further down.
    EXPECT_FALSE(shows(RelatedObjectType::Raft, std::nullopt));
    EXPECT_FALSE(shows(RelatedObjectType::PickUp, kGrass, std::nullopt));
    EXPECT_EQ(BattleErrors(), Texts());

    EXPECT_FALSE(shows(RelatedObjectType::PickUp, 404));
    EXPECT_FALSE(shows(static_cast<RelatedObjectType>(9), 1));
    ExpectedErrors = {"Not found template with id '404'", "Wrong type! Scene object id: 0 Type: 9"};
    for (const std::string& error : ExpectedErrors) EXPECT_EQ(Log().Count(error), 1);
}

TEST_F(GatheringTest, ARefusedClaimIsNotRepeatedAndHasNoEffect) {
    // Without this value the heart's claim cannot be carried out, which is what makes it refused.
    Storage().PickUps[kHeart]->Value1.reset();
    const GatheringItem& heart = StartWith(kHeart);
    WalkTo(kSpot, 1.5f);
    ASSERT_TRUE(StepUntil([&] { return heart.IsGathered(); }));
    Advance(500ms);
    EXPECT_FALSE(IsTextShown("An extra heart!"));
    // Long enough for a repeated claim to show up as a second error. The item is marked as
    // gathered but remains in the list.
    Advance(6s);

    ExpectedErrors = {"Value1 is not set"};
    EXPECT_EQ(Log().Count("ERROR: Value1 is not set"), 1);
    EXPECT_EQ(Items().size(), 1);
}

}  // namespace
}  // namespace Code::Battle
