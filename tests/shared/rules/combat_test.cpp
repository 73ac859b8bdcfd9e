/*
 * Plays out fights in a room: attacks between characters, the rewards and deaths that follow, the
 * return of animals, and the bomb. Each test sends events as one of the clients, moves the clock
 * and then looks at the messages sent, the logged errors and the room's state. Many checks come in
 * pairs, one millisecond before a deadline and exactly on it, so the constants below must agree
 * with the room's tables. Changes to characters and deaths go out with the periodic broadcast, so
 * tests that read them advance by that period first.
 */
#include "tests/shared/rules/room_fixture.h"

namespace Shared::Gameplay {
namespace {

using CombatTest = RoomTest;

// The length of an attack follows the target: the same ram needs three seconds for another
// player's character but two for a sheep.
constexpr auto kRamAttackTime = 3s;
constexpr auto kAnimalAttackTime = 2s;
constexpr auto kRespawnTime = 5s;
constexpr auto kFuse = 2s;

TEST_F(CombatTest, AttackedSheepDiesAndReturnsAfterItsRespawnTime) {
    const int ram = StartAndSpawn();
    ASSERT_TRUE(Attack(kAnn, ram, kSheep));
    // One millisecond before the end the sheep is still in the fight and counts as tired.
    Advance(kAnimalAttackTime - 1ms);
    EXPECT_TRUE(Live(kSheep).IsTired);

    Advance(1ms);
    EXPECT_EQ(SentOnce<EndAttackEvent>().TargetCharacterIndex, kSheep);
    EXPECT_FALSE(State().Live.contains(kSheep));
    EXPECT_EQ(State().Dead.at(kSheep).KillerCharacterIndex, ram);
    EXPECT_EQ(State().Dead.at(kSheep).KillerPlayerIndex, kAnn);
    EXPECT_EQ(Live(ram).Experience, 7) << "an animal brings no reward for the kill";

    Advance(kRespawnTime - 1ms);
    EXPECT_TRUE(Sent<MobSpawnedEvent>().empty());
    // Forgets the messages so far, so that the character update read below can only come from the
    // return of the sheep.
    _outbox.clear();
    // The millisecond completes the respawn time, and the extra period lets the broadcast with the
    // new character go out.
    Advance(1ms + kBroadcastPeriod);
    const auto spawned = SentOnce<MobSpawnedEvent>();
    // The returning sheep is a new character with the next free index; the old index stays with
    // the dead one.
    EXPECT_EQ(spawned.Character.value().Index, ram + 1);
    EXPECT_EQ(spawned.Character->CharacterId, kSheepKind);
    EXPECT_EQ(spawned.Character->CurrentHealth, 100);
    // Either place on the map may be chosen, so the test accepts both.
    EXPECT_TRUE(spawned.PositionX == 10 || spawned.PositionX == 20);
    EXPECT_TRUE(Sent<UpdateCharactersEvent>().at(0).Updates.at(0).WasInserted);
}

TEST_F(CombatTest, KindWithoutAPlaceOnTheMapDoesNotReturn) {
    const int ram = StartAndSpawn();
    Attack(kAnn, ram, kSheep);
    // The attack has already begun, so the missing place is noticed only later, when the sheep is
    // due to return. That is logged and nothing is spawned.
    Tables().CharactersOnMap.Clear();

    Advance(1min);

    EXPECT_EQ(Errors(), "Respawn NPC error: no character 2");
    EXPECT_TRUE(Sent<MobSpawnedEvent>().empty());
}

TEST_F(CombatTest, TirednessCountsFromTheLatestAttackAndTheQueenSurvives) {
    const int ram = StartAndSpawn();
    Attack(kAnn, ram, kQueen);
    Advance(3s);
    ASSERT_TRUE(Attack(kAnn, ram, kQueen));

    // The second attack began at 3 s, so the ram recovers at 3 + 4 = 7 s. The first attack would
    // have ended its tiredness at 4 s and must not do so.
    Advance(4s - 1ms);
    EXPECT_TRUE(Live(ram).IsTired);
    Advance(1ms);
    EXPECT_FALSE(Live(ram).IsTired);

    Advance(1min);
    EXPECT_EQ(Sent<EndAttackEvent>().size(), 2);
    EXPECT_TRUE(Live(kQueen).IsTired) << "her kind has no restore time";
}

TEST_F(CombatTest, PlayerEarnsExperienceForEveryoneDownTheChain) {
    const int anns = StartAndSpawn();
    Advance(0ms);
    const int bobs = JoinAndSpawn(kBob);
    const int cats = JoinAndSpawn(kCat);

    // Experience is given when an attack starts, so the clock does not move here. Bob earns 5 for
    // Ann's character and 7 for the sheep it is attacking, and the third player earns 5 + 5 + 7
    // for the whole chain.
    Attack(kAnn, anns, kSheep);
    Attack(kBob, bobs, anns);
    Attack(kCat, cats, bobs);
    // A client may also send an attack by an animal. The animal itself earns nothing.
    ASSERT_TRUE(Attack(kAnn, kFarSheep, cats));

    EXPECT_EQ(Live(anns).Experience, 7);
    EXPECT_EQ(Live(bobs).Experience, 5 + 7);
    EXPECT_EQ(Live(cats).Experience, 5 + 5 + 7);
    EXPECT_EQ(Live(kFarSheep).Experience, 0);
}

TEST_F(CombatTest, ImpossibleAttacksAreLoggedAndNotRelayed) {
    const int anns = StartAndSpawn();
    const int bobs = JoinAndSpawn(kBob);
    const int cats = JoinAndSpawn(kCat);
    Attack(kAnn, anns, bobs);
    // Returns the error logged by the attempt just made. Each comparison is with one message only,
    // so errors read once must not appear again.
    const auto refusal = [&](int client, int character, int target) {
        EXPECT_FALSE(Attack(client, character, target));
        return Errors();
    };

    EXPECT_EQ(refusal(kCat, cats, bobs), "Target is under attack");
    // Bob's character can't strike back while it is held by Ann's attack. Being an attacker does
    // not by itself protect Ann's character, as the chain of attacks above shows.
    EXPECT_EQ(refusal(kBob, bobs, anns), "Target is under attack");
    EXPECT_EQ(refusal(kCat, cats, cats), fmt::format("ProcessAttackEvent: character {} can not attack itself", cats));
    EXPECT_EQ(refusal(kCat, 99, anns), "ProcessAttackEvent: can not find character 99");
    EXPECT_EQ(refusal(kCat, cats, -1), "ProcessAttackEvent: can not find target character -1");

    Advance(kRamAttackTime);
    EXPECT_TRUE(Attack(kBob, bobs, anns));
}

TEST_F(CombatTest, SecondAttackFreesTheFirstTargetButStillHurtsIt) {
    const int anns = StartAndSpawn();
    const int bobs = JoinAndSpawn(kBob);
    Attack(kAnn, anns, bobs);
    // Turning to the queen releases Bob's character, so it can attack at once, but the first
    // attack still runs to its end and costs it one point, from 3 to 2.
    Attack(kAnn, anns, kQueen);

    EXPECT_TRUE(Attack(kBob, bobs, anns));
    Advance(kRamAttackTime);

    EXPECT_EQ(Live(bobs).CurrentHealth, 2);
}

TEST_F(CombatTest, LastHealthPointKillsAndRewardsTheKiller) {
    const int anns = StartAndSpawn();
    const int bobs = JoinAndSpawn(kBob);

    for (int health = 3; health > 0; --health) {
        EXPECT_EQ(Live(bobs).CurrentHealth, health);
        // A hit lowers the maximum together with the current health, so lost points can't be
        // healed back during this life.
        EXPECT_EQ(Live(bobs).MaxHealth, health);
        Attack(kAnn, anns, bobs);
        Advance(kRamAttackTime);
    }

    const auto state = State();
    EXPECT_FALSE(state.Live.contains(bobs));
    EXPECT_EQ(state.Dead.at(bobs).Reason, DeadReason::FuckedTillDeath);
    EXPECT_EQ(state.Dead.at(bobs).KillerPlayerIndex, kAnn);
    EXPECT_EQ(state.Players.at(kBob).Status, ClientStatus::Dead);
    EXPECT_EQ(state.Live.at(anns).Damage, 10 + 3);
    // Three attacks bring 5 each, and the kill adds 60.
    EXPECT_EQ(state.Live.at(anns).Experience, 3 * 5 + 60);
    // A new character starts with full health again, whatever maximum the last one had left.
    EXPECT_EQ(Live(Spawn(kBob)).CurrentHealth, 3);
}

TEST_F(CombatTest, AttackEndsHarmlesslyWhenOneSideHasGone) {
    const int anns = StartAndSpawn();
    const int bobs = JoinAndSpawn(kBob);
    Attack(kBob, bobs, kSheep);
    Attack(kAnn, anns, bobs);
    _host->Leave(kBob);

    Advance(kRamAttackTime);

    // The attack on the sheep ends first, after two seconds, and misses its attacker. Ann's ends
    // after three and misses its target, which gives the order of the two messages. Both ends are
    // still announced to the clients.
    EXPECT_EQ(Errors(), fmt::format("Can not find character {0}\nCan not find target character {0}", bobs));
    EXPECT_EQ(Sent<EndAttackEvent>().size(), 2);
    EXPECT_TRUE(State().Live.contains(kSheep));
}

TEST_F(CombatTest, AnimalsBlowHurtsOnlyPlayersAndTiresNobody) {
    const int ram = StartAndSpawn();
    Advance(0ms);

    // All three blows are relayed, even the one at the unknown character 99, which is only logged.
    // The player's character loses a point and the other sheep loses none.
    for (const int target : {ram, kFarSheep, 99}) Send(kAnn, NpcAttackEvent(kSheep, target));

    EXPECT_EQ(Sent<NpcAttackEvent>().size(), 3);
    EXPECT_EQ(Errors(), "Can not find character 99");
    EXPECT_EQ(Live(ram).CurrentHealth, 2);
    EXPECT_FALSE(Live(ram).IsTired);
    EXPECT_EQ(Live(kFarSheep).CurrentHealth, 100);
}

TEST_F(CombatTest, OnlyTheLastTwentyDeathsAreKept) {
    // Indexes are handed out in sequence, so the first client of the loop gets the one after Ann's
    // character.
    const int first = StartAndSpawn() + 1;
    for (int client = 10; client < 30; ++client) {
        JoinAndSpawn(client);
        _host->Leave(client);
    }
    // Sends out the twenty deaths of the loop and then forgets them, so the next update holds only
    // what the twenty-first death changes.
    Advance(kBroadcastPeriod);
    _outbox.clear();

    const int last = JoinAndSpawn(kCat);
    _host->Leave(kCat);
    Advance(kBroadcastPeriod);

    const auto deltas = SentOnce<UpdateDeadCharacterEvent>().Updates;
    ASSERT_EQ(deltas.size(), 2);
    // The list is full, so adding one death removes the oldest, and both changes travel in the
    // same update.
    EXPECT_TRUE(deltas[0].DeadCharacterIndex == first && deltas[0].WasDeleted);
    EXPECT_TRUE(deltas[1].DeadCharacterIndex == last && deltas[1].WasInserted);
    EXPECT_EQ(State().Dead.size(), 20);
}

TEST_F(CombatTest, BombHurtsEveryoneWithinItsRadiusOnceItsFuseHasBurnt) {
    const int onTheEdge = StartAndSpawn();
    const int above = JoinAndSpawn(kBob);
    const int nowhere = JoinAndSpawn(kCat);
    // Measured from (10, 0, 11), this position is exactly 3 away and is hit. The next is 3.1
    // straight above and is spared, so height counts in the distance. A character without a
    // position is never hit.
    Send(kAnn, TransformSyncEvent({At(onTheEdge, Position(13, 0, 11))}));
    Send(kBob, TransformSyncEvent({At(above, Position(10, 3.1f, 11))}));
    Send(kCat, TransformSyncEvent({At(nowhere, std::nullopt)}));

    EXPECT_EQ(Take(kAnn, onTheEdge, kBomb), "");
    // Taking the bomb lights its fuse and leaves it in the room until it goes off, so a second
    // player's attempt has to be refused.
    EXPECT_EQ(Take(kBob, above, kBomb), "TakeEquipmentRequest process error: Scene object already added as bomb");
    EXPECT_EQ(Sent<ItemPickedUpEvent>().size(), 1);
    Advance(kFuse - 1ms);
    EXPECT_TRUE(State().Objects.contains(kBomb));
    EXPECT_EQ(Live(onTheEdge).CurrentHealth, 3);
    Advance(1ms);

    EXPECT_FALSE(State().Objects.contains(kBomb));
    EXPECT_EQ(Live(onTheEdge).CurrentHealth, 2);
    EXPECT_EQ(Live(kSheep).CurrentHealth, 99);
    EXPECT_EQ(Live(above).CurrentHealth, 3);
    EXPECT_EQ(Live(nowhere).CurrentHealth, 3);
}

TEST_F(CombatTest, DeadlyBombKillsAnimalsAndPlayersAlikeButSparesTheQueen) {
    // The sheep has 100 health, so this damage is just enough to kill it.
    Tables().PickUps.At(2).Value1 = 100;
    const int ram = StartAndSpawn();
    Send(kAnn, TransformSyncEvent({At(ram, Position(10, 0, 11))}));
    Take(kAnn, ram, kBomb);

    Advance(kFuse);

    const auto state = State();
    for (const int victim : {kSheep, ram}) {
        EXPECT_FALSE(state.Live.contains(victim));
        EXPECT_EQ(state.Dead.at(victim).Reason, DeadReason::Bomb);
        // Deaths by the bomb name no killer, not even the player who took it.
        EXPECT_EQ(state.Dead.at(victim).KillerCharacterIndex, std::nullopt);
    }
    EXPECT_GT(state.Live.at(kQueen).CurrentHealth, 0);
    EXPECT_FALSE(state.Objects.contains(kBomb));
    Advance(kRespawnTime);
    // An animal killed by the bomb returns like one killed in an attack. The single event is the
    // sheep's, since players do not come back by themselves.
    EXPECT_EQ(Sent<MobSpawnedEvent>().size(), 1);
}

}  // namespace
}  // namespace Shared::Gameplay
