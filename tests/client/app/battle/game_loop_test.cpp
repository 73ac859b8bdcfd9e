/*
 * Delivers room events to a running battle by hand and checks what the client makes of them:
 * attacks by absent characters, positions and times that are not finite, requests without an
 * answer, pick-ups by others, and leaderboard ranking. The fixture empties the map, a test places
 * what it needs, and then the battle starts. Results are read from services, characters, sent
 * events and the log.
 */
#include <limits>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "client/battle/leaderboard/leaderboard_service.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/repositories/synced_repository.h"
#include "client/battle/score/score_service.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "shared/model/room/events.h"
#include "tests/client/app/battle/tapped_battle.h"

namespace Code::Battle {
namespace {

using namespace Shared::Data;

// Serves as the index of a character that is not in the battle; the leaderboard test uses it as a
// player index instead.
constexpr int kStranger = 100;

class GameLoopTest : public testing::Test, public Testing::TappedBattle {
protected:
    GameLoopTest() { ClearMap(); }
};

TEST_F(GameLoopTest, AttacksOfAndOnCharactersThatAreGoneDoWhatTheyCan) {
    StartSingleBattle();
    const int me = Me().CharacterIndex();
    const ISTarget& myself = STargetComponent::Of(Me());

    // No attack is under way and the NPC attacker does not exist, so these two events must pass
    // without leaving an error or a score.
    Deliver(EndAttackEvent(me, kStranger));
    Deliver(NpcAttackEvent(kStranger, me));
    // The absent target does not stop the player's own attack state: it is set here and lasts
    // until the matching end event.
    Deliver(AttackEvent(me, kStranger, true, 0, 0, 2));
    EXPECT_TRUE(myself.InAttack());
    Deliver(EndAttackEvent(me, kStranger));
    EXPECT_FALSE(myself.InAttack());
    EXPECT_EQ(Service<IScoreService>().Score(), 0);

    // The victim is moved to the position in the event: 3 and 4 become x and z, with y at 0. The
    // attacker is absent, yet is still remembered as the last owner.
    Deliver(AttackEvent(kStranger, me, true, 3, 4, 2));
    EXPECT_TRUE(myself.IsBusy());
    EXPECT_EQ(PositionOf(Me()), Vector3(3, 0, 4));
    EXPECT_EQ(Me().Direction(), SheepDirection::Right);
    Deliver(EndAttackEvent(kStranger, me));
    EXPECT_FALSE(myself.IsBusy());
    EXPECT_EQ(Service<IPlayerCharacterStatsProvider>().LastOwner(), kStranger);
    EXPECT_EQ(BattleErrors(), Texts());
}

TEST_F(GameLoopTest, WhatWouldPutACharacterOutsideTheWorldOrOffTheClockIsRefusedWhole) {
    StartSingleBattle();
    const int me = Me().CharacterIndex();
    const Vector3 here = PositionOf(Me());
    const ISTarget& myself = STargetComponent::Of(Me());
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Log().Clear();

    // The first position is finite but too far out, the others hold NaN and infinity. Each must be
    // refused before it changes anything, so the player is neither busy nor moved.
    for (const AttackEvent& attack :
         {AttackEvent(kStranger, me, true, 1001, -900, 2), AttackEvent(kStranger, me, true, kNaN, here.z, 2),
          AttackEvent(kStranger, me, true, here.x, -kInfinity, 2)}) {
        Deliver(attack);
        EXPECT_FALSE(myself.IsBusy());
        EXPECT_EQ(PositionOf(Me()), here);
    }
    EXPECT_EQ(Log().Count(fmt::format("AttackProcess: character {} can not attack {}: ", kStranger, me)), 3);

    LiveCharacterDataLight sheep(std::nullopt, 100, 1, 1, Testing::CharacterIds::kSheep, 1, 0, 0, CharacterType::Sheep,
                                 false, std::nullopt);
    Deliver(MobSpawnedEvent(sheep, kNaN, 0));
    Deliver(MobSpawnedEvent(sheep, 0, 1200));
    EXPECT_FALSE(FindCharacter(100));
    EXPECT_EQ(Log().Count("OnMobSpawned: character 100 comes at "), 2);

    // The NaN time rejects the first sync. The second has a valid time, so it gets as far as the
    // transforms, where only the stranger's is reported.
    TransformSyncEvent sync({TransformData(me, {{ZararoType::Captain, {Position(1, 0, 1), 0}}})});
    sync.ServerTime = kNaN;
    Deliver(sync);
    sync.ServerTime = 100;
    sync.Transforms.push_back(TransformData(kStranger, {{ZararoType::Captain, {Position(kNaN, 0, 0), 0}}}));
    Deliver(sync);
    EXPECT_EQ(Log().Count("OnTransformSync: the room's time nan is no time of a room"), 1);
    EXPECT_EQ(Log().Count(fmt::format("OnTransformSync: character {} stands outside the world", kStranger)), 1);

    // Forgets the refusals provoked above, so the remaining checks concern only the next attack.
    Log().Clear();
    Deliver(AttackEvent(kStranger, me, true, here.x + 3, here.z - 4, kNaN));
    EXPECT_TRUE(myself.IsBusy()) << "the room has judged the distance, and the duration is the room's alone";
    EXPECT_EQ(PositionOf(Me()), Vector3(here.x + 3, 0, here.z - 4));
    Deliver(EndAttackEvent(kStranger, me));
    EXPECT_EQ(BattleErrors(), Texts());
}

TEST_F(GameLoopTest, AnAttackThatTheRoomLeavesUnansweredIsAskedForOnceASecond) {
    using Testing::CharacterIds::kSheep;
    // A sheep that cannot move stays one unit from the spawn, so the player keeps having a target.
    Storage().Characters.At(kSheep).MoveSpeed = 0;
    PlaceCharacter(kSheep, kSpawnPoint + Vector3(1, 0, 0));
    Lose<AttackEvent>();
    StartSingleBattle(kStageWithEveryKind);
    // Drops what was sent while the battle started; only requests from the next 3.5 seconds are
    // counted.
    ForgetSent();

    Advance(std::chrono::milliseconds(3500));

    const std::vector<AttackEvent> sent = Sent<AttackEvent>();
    // One request a second gives 3 or 4 in this time. Both differ from 3.5 by exactly 0.5, which
    // EXPECT_NEAR accepts, while 2 or 5 would fail.
    EXPECT_NEAR(static_cast<double>(sent.size()), 3.5, 0.5);
    for (const AttackEvent& attack : sent) {
        EXPECT_EQ(attack.CharacterIndex, Me().CharacterIndex());
        EXPECT_EQ(attack.TargetCharacterIndex, Nearest(CharacterType::Sheep).CharacterIndex());
        EXPECT_EQ(attack.DurationSec, 2);
    }
    // Asking is not attacking: without the room's answer the state stays unset.
    EXPECT_FALSE(Service<IPlayerCharacterStatsProvider>().InAttack());
}

TEST_F(GameLoopTest, WhatOthersPickUpEarnsNothing) {
    for (const int id : {Testing::PickUpIds::kGrass, Testing::PickUpIds::kMushroom}) {
        PlaceLoot(GameItemType::PickUp, id, {9, 0, 6});
    }
    StartSingleBattle();
    ASSERT_EQ(Items().size(), 2);
    for (const GatheringItem* item : Items()) Deliver(ItemPickedUpEvent(kStranger, item->SceneObjectIndex()));

    EXPECT_EQ(Service<IScoreService>().Score(), 0);
    // A mushroom taken by the player would bring a side quest; the one counted here belongs to the
    // stage.
    EXPECT_EQ(Service<IQuestTracker>().ActiveQuestCount(), 1);
}

TEST_F(GameLoopTest, TheLeaderboardRanksPlayersAndANewcomerTakesAVacatedPlaceInATie) {
    StartSingleBattle();
    auto& board = Service<ILeaderboardService>();
    board.RemoveScore(Me().CharacterIndex());
    // UpdateScore gets only an index, so the record must be in the repository before the call.
    const auto add = [&](int index, int experience, std::optional<int> player = kStranger) {
        LiveCharacterDataLight record = RecordOf(Me());
        record.Index = index;
        record.PlayerIndex = player;
        record.Experience = experience;
        Service<ILiveCharacterRepository>().Add(record);
        board.UpdateScore(index);
    };

    for (const int index : {11, 12, 13}) add(index, 20);
    add(14, 50);
    // Without a player index the character is not ranked, although its 90 would put it first.
    add(15, 90, std::nullopt);
    EXPECT_EQ(board.GetLeaderboard().Keys(), (std::vector{14, 11, 12, 13}));

    // Removing 12 empties third place in the tie at 20. The newcomer 16 has the same score and
    // lands there, ahead of 13, instead of at the end.
    board.RemoveScore(12);
    add(16, 20);
    EXPECT_EQ(board.GetLeaderboard().Keys(), (std::vector{14, 11, 16, 13}));
    EXPECT_EQ(board.GetPlace(16), 3);
    EXPECT_EQ(board.GetPlace(12), -1);
    EXPECT_EQ(board.GetScore(12), -1);
}

}  // namespace
}  // namespace Code::Battle
