/*
 * Runs a battle on a cleared map and feeds it events and altered responses, to check how records,
 * shown characters, items and statistics follow them. The fixture's small builders make the
 * records, and its helpers wrap them in the events a room would send. A test that alters the
 * joining snapshots does so before it loads the battle, since they are read during start-up. Later
 * messages go in through Deliver, and the tests advance the clock themselves where an effect needs
 * time. Most tests then compare three views of one thing: the record in the repository, the object
 * in the scene and the lines in the log.
 */
#include <limits>

#include <gtest/gtest.h>

#include "client/battle/finish/game_stats_provider.h"
#include "client/battle/health/health_manager.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/repositories/room_capacity.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/player_manager.h"
#include "client/battle/room_flow/server_time_manager.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/spawning/character_scene_nodes_manager.h"
#include "client/battle/spawning/nickname_provider.h"
#include "client/battle/updates/gathering_items_repository.h"
#include "engine/graphics/world_text.h"
#include "shared/model/profile/name_helpers.h"
#include "shared/model/room/events.h"
#include "shared/model/room/requests.h"
#include "shared/model/room/update_events.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"
#include "tests/client/app/battle/tapped_battle.h"

namespace Code::Battle {
namespace {

using namespace Shared::Data;
using namespace Testing::CharacterIds;
using namespace std::chrono_literals;

/// A battle on an empty map, into which the tests put records that the real room knows nothing of.
class RoomStateTest : public testing::Test, public Testing::TappedBattle {
protected:
    // A player index that is in no record until a test inserts it or puts it into a response.
    // Character indexes in these tests start at 100, so the two kinds of number cannot be mixed up
    // in an expectation.
    static constexpr int kStranger = 50;

    // Clearing the map here, before any test body runs, lets a test count characters and items
    // exactly: apart from the player's own ram there is only what the test places or delivers.
    RoomStateTest() { ClearMap(); }

    // An animal has no player index, only an optional owner, which is the player whose client
    // drives it. A ram is the reverse: it names its player and leaves the owner empty.
    static LiveCharacterDataLight Animal(int index, std::optional<int> owner = {}) {
        return {std::nullopt, index, 1, 1, kSheep, 1, 0, 0, CharacterType::Sheep, false, owner};
    }
    // Health starts at 5 of 5, which the delta test relies on when it expects the maximum to stay
    // 5.
    static LiveCharacterDataLight Ram(int index, int playerIndex) {
        return {playerIndex, index, 5, 5, kRam, 1, 0, 0, CharacterType::Raw, false, std::nullopt};
    }
    static PlayerDataLight Person(int index) { return {index, false, "guest", "Ann", {}, ClientStatus::Playing}; }
    // Only x varies, so a test can tell from one coordinate which sample or record a character was
    // placed by.
    static TransformData StandingAt(int index, float x) {
        return TransformData(index, {{ZararoType::Captain, {Position(x, 0, 0), 180}}});
    }
    // Marks fields as changed without giving them values. The caller fills in the values
    // afterwards, and a field left marked but empty is itself a case under test.
    static CharacterUpdate Delta(int index, std::initializer_list<CharacterUpdateMask> fields) {
        CharacterUpdate update(index);
        for (const CharacterUpdateMask field : fields) update.AddToMask(field);
        return update;
    }

    /// A loot point that the room leaves empty, so that it has a place for an object that a test announces.
    void LeaveRoomForAnObject() {
        // The place must be added before its percentage is changed, because the count is used as
        // the key of the last one added. With one loot box placed earlier the count is 2, and the
        // grass point is the one emptied. All of this has to happen before the battle loads.
        PlaceLoot(GameItemType::PickUp, Testing::PickUpIds::kGrass, {-20, 0, 1});
        Storage().LootSpawnPoints.At(Storage().LootSpawnPoints.Count()).FilledPercent = 0;
        Storage().FillRelatedEntities();
    }

    // Throws if the client has no player index yet, so it is for use after the battle has started.
    int MyPlayer() { return Service<IMyRoomInfoProvider>().MyPlayerIndex().value(); }
    IRepositoryContainer& Records() { return Service<IRepositoryContainer>(); }

    // The event carries both the character and its player, so the ram need not wait for a player
    // record. Tests of that wait build the event by hand and leave the player out.
    void SpawnRam(int index, const PlayerDataLight& player) {
        SpawnedEvent event(player.Index, kRam);
        event.SpawnPointId = 1;
        event.Character = Ram(index, player.Index);
        event.Player = player;
        Deliver(event);
    }
    // A death is two messages: the live record is deleted first, then a dead record is inserted
    // that names the killer and the reason. Without a killer argument the death is credited to
    // nobody.
    void Kill(int index, std::optional<int> killer = {}) {
        CharacterUpdate gone(index);
        gone.WasDeleted = true;
        Deliver(UpdateCharactersEvent({gone}));
        DeadCharacterUpdate dead(index);
        dead.WasInserted = true;
        dead.KillerCharacterIndex = killer;
        dead.Reason = DeadReason::Bomb;
        Deliver(UpdateDeadCharacterEvent({dead}));
    }
    // Forgets earlier messages first, so the result covers the given span alone. It moves the
    // clock on by that span, which callers must count in when they measure a time limit.
    std::set<int> ReportedDuring(Base::TimeSpan span) {
        ForgetSent();
        Advance(span);
        std::set<int> indexes;
        for (const auto& event : Sent<TransformSyncEvent>()) {
            for (const TransformData& transform : event.Transforms) indexes.insert(transform.CharacterIndex);
        }
        return indexes;
    }
};

// The stage number decides which kinds may appear. Stage 1 admits only the sheep, although every
// kind is placed on the map, and the queen is missing even at the stage that has all the others.
TEST_F(RoomStateTest, ASingleBattleSpawnsEachUnlockedKindButNoQueen) {
    for (const int id : {kSheep, kWolf, kDog, kPig, kBoar, kQueen, kBotRam}) PlaceCharacter(id, {4 * id - 20, 0, -20});
    const auto names = [this] {
        Texts found;
        for (const Character* one : Service<ICharacterManager>().GetAll()) found.push_back(one->Transform().Name());
        return found;
    };

    StartSingleBattle(1);
    EXPECT_EQ(names(), (Texts{"Sheep", "Me"}));
    // The stage's limit holds for later announcements too: a pig delivered in stage 1 gets neither
    // an object nor a record.
    auto pig = Animal(100);
    pig.CharacterId = kPig;
    pig.Type = CharacterType::Pig;
    Deliver(MobSpawnedEvent(pig, 0, 0));
    EXPECT_FALSE(FindCharacter(100) || Records().LiveCharacterRepository().ContainsIndex(100));
    UnloadBattle();

    StartSingleBattle(kStageWithEveryKind);
    EXPECT_EQ(names(), (Texts{"Sheep", "Wolf", "Dog", "Pig", "Boar", "RawBot", "Me"}));
    EXPECT_EQ(BattleErrors(), Texts{});
}

// Each index is one fault. 100 has no captain entry and 101 an empty one, 102 names a player
// without a record, 103 has a transform but no live record, and 107 stands at NaN. Only 104, whose
// player is known, and 105 are sound, and the faults around them must not stop the pass.
TEST_F(RoomStateTest, AFaultyTransformAtJoiningCostsOnlyItsOwnCharacter) {
    Tamper<GetAllLiveCharactersResponse>([](auto& response) {
        response.Records = {Animal(100), Animal(101), Ram(102, 40), Ram(104, kStranger),
                            Animal(105), Ram(106, 0), Animal(107)};
    });
    Tamper<GetAllPlayersResponse>([](auto& response) { response.Records.push_back(Person(kStranger)); });
    Tamper<GetTransformsResponse>([](auto& response) {
        response.Transforms = {TransformData(100), TransformData(101, {{ZararoType::Captain, {}}}),
                               StandingAt(102, 2), StandingAt(103, 3),
                               StandingAt(104, 4), StandingAt(105, 5),
                               StandingAt(106, 6), StandingAt(107, std::numeric_limits<float>::quiet_NaN())};
    });
    Tamper<GetAllSceneObjectsResponse>(
        [](auto& response) { response.Records.emplace_back(200, RelatedObjectType::PickUp, 3, Position(0, 0, 1001)); });
    // A sheep is announced while the pass waits for a record.
    Tamper<GetCharacterResponse>([this](auto&) { Deliver(MobSpawnedEvent(Animal(105), -5, 0)); });
    // Gives the battle a place for a scene object, so that object 200 is turned down for its
    // position and not for want of room.
    LeaveRoomForAnObject();
    LoadBattle(2);
    FinishLoading();

    // 105 is absent from this list because the event delivered during the wait for 103's record
    // has already spawned it. The pass then comes to 105 itself, logs that it exists and goes on.
    for (const int index : {100, 101, 102, 103, 106, 107}) EXPECT_FALSE(FindCharacter(index)) << index;
    EXPECT_EQ(Log().Count("can not get captain transform"), 2);
    EXPECT_EQ(Log().Count("character 107 stands outside the world"), 1);
    EXPECT_EQ(Log().Count("Scene object 200 lies outside the world"), 1);
    EXPECT_EQ(Log().Count("GetCharacterResponse error"), 1);

    ASSERT_TRUE(FindCharacter(104) && FindCharacter(105));
    EXPECT_EQ(FindCharacter(104)->Transform().Name(), "Net_Player");
    EXPECT_EQ(FindCharacter(104)->OwningPlayerIndex(), kStranger);
    EXPECT_EQ(PositionOf(*FindCharacter(104)).x, 4);
    EXPECT_EQ(Log().Count("Character with index '105' already spawned!"), 1);
    // The three are 104, 105 and the player's own ram, so 105 was not spawned a second time.
    EXPECT_EQ(World().FindComponents<Character>().size(), 3);
}

// A ram may be known before its player, through the joining snapshot (102 and 103) or through a
// spawn event without player data (104). It is kept back and shown when the player's insertion
// arrives.
TEST_F(RoomStateTest, ARamThatComesBeforeItsPlayerIsShownOnceThePlayerIsKnown) {
    Tamper<GetAllLiveCharactersResponse>([](auto& response) { response.Records = {Ram(102, 40), Ram(103, 41)}; });
    Tamper<GetTransformsResponse>(
        [](auto& response) { response.Transforms = {StandingAt(102, 2), StandingAt(103, 3)}; });
    // The client's own question about a missing player must go unanswered, or the rams could be
    // shown before the insertions below arrive.
    TimeOut<GetPlayerDataResponse>();
    LoadBattle(2);
    FinishLoading();
    SpawnedEvent early(42, kRam);
    early.SpawnPointId = 1;
    early.Character = Ram(104, 42);
    Deliver(early);
    EXPECT_FALSE(FindCharacter(102) || FindCharacter(103) || FindCharacter(104));

    const auto inserted = [](int index) {
        PlayerUpdate update(index);
        update.WasInserted = true;
        update.Nickname = "Bob";
        return update;
    };
    Deliver(UpdatePlayerEvent({inserted(40), inserted(42)}));
    // The ram dies while it still waits. Player 41 comes only afterwards, and that insertion must
    // not bring the dead ram onto the map.
    CharacterUpdate gone(103);
    gone.WasDeleted = true;
    Deliver(UpdateCharactersEvent({gone}));
    Deliver(UpdatePlayerEvent({inserted(41)}));

    ASSERT_TRUE(FindCharacter(102) && FindCharacter(104));
    EXPECT_EQ(FindCharacter(102)->Transform().Name(), "Net_Player");
    // The position from the joining snapshot outlasts the wait: 102 appears at x = 2, where its
    // transform put it.
    EXPECT_EQ(PositionOf(*FindCharacter(102)).x, 2);
    EXPECT_EQ(FindCharacter(104)->Transform().Name(), "Net_Player");
    EXPECT_FALSE(FindCharacter(103)) << "it died before its player came";
    EXPECT_FALSE(Log().Contains("not found in repository"));
}

// One event is delivered three times, and each time something else is unknown: first the spawn
// point, then the player, and last the map. The maps are cleared last because the earlier
// deliveries need them.
TEST_F(RoomStateTest, ASpawnThatNamesSomethingUnknownIsLoggedAndShowsNothing) {
    StartSingleBattle();
    SpawnedEvent event(kStranger, kRam);
    event.Character = Ram(100, kStranger);
    // Drops what the start-up logged, so that the counts below belong to the three deliveries.
    Log().Clear();

    event.SpawnPointId = 99;
    Deliver(event);
    event.SpawnPointId = 1;
    Deliver(event);
    Storage().Maps.Clear();
    Deliver(event);

    for (const char* text : {"Can not get spawnPoint 99", "Can not get map"}) EXPECT_EQ(Log().Count(text), 1) << text;
    EXPECT_EQ(Log().Count("Character 100 waits for player 50"), 1) << "to be shown once the player is known";
    EXPECT_FALSE(FindCharacter(100));
}

// Spawn and ownership travel in separate messages. 100 gets its spawn first and 101 its ownership
// first, and both must end up driven by this client, while 102 belongs to a stranger.
TEST_F(RoomStateTest, ARespawnedAnimalFindsItsOwnerWhicheverMessageComesFirst) {
    StartSingleBattle();
    const auto insertion = [this](int index) {
        CharacterUpdate update = Delta(index, {CharacterUpdateMask::OwningPlayerIndex});
        update.WasInserted = true;
        update.CharacterId = kSheep;
        update.Type = CharacterType::Sheep;
        update.OwningPlayerIndex = MyPlayer();
        return UpdateCharactersEvent({update});
    };
    Deliver(MobSpawnedEvent(Animal(100), -15, 0));
    Deliver(insertion(100));
    Deliver(insertion(101));
    Deliver(MobSpawnedEvent(Animal(101), 15, 0));
    Deliver(MobSpawnedEvent(Animal(102, kStranger), 0, -15));
    Advance(500ms);

    // Sent transforms show who drives an animal, as a client reports only its own. 102 is
    // therefore missing from the set.
    EXPECT_EQ(ReportedDuring(4s), (std::set{100, 101})) << "the two wander, and the ram stands";
}

// Only fields named in the mask are taken. The maximum of 77 is not in the mask, so it stays 5,
// while the current health goes from 5 to 2. An owner that is marked but empty clears the owner.
TEST_F(RoomStateTest, DeltasChangeTheRecordAndWhatShowsIt) {
    using Mask = CharacterUpdateMask;
    StartSingleBattle();
    SpawnRam(100, Person(kStranger));
    auto& health = Service<IHealthManager>();
    EXPECT_EQ(health.TryGetOrAdd(100).CurrentHealth, 5);

    CharacterUpdate update = Delta(100, {Mask::CurrentHealth, Mask::Points, Mask::IsTired, Mask::OwningPlayerIndex});
    update.CurrentHealth = 2;
    update.MaxHealth = 77;
    update.Points = 9;
    update.IsTired = true;
    CharacterUpdate valueless = Delta(100, {Mask::CurrentHealth});
    // One event holds three cases: an index without a record, a full delta, and a delta that marks
    // the health but brings no value. The last must leave the 2 set just before it, and none may
    // log an error.
    Deliver(UpdateCharactersEvent({Delta(999, {Mask::MaxHealth}), update, valueless}));

    const Character& stranger = *FindCharacter(100);
    EXPECT_EQ(RecordOf(stranger).Points, 9);
    EXPECT_EQ(health.GetHealthInfo(100).CurrentHealth, 2);
    EXPECT_EQ(health.GetHealthInfo(100).MaxHealth, 5);
    EXPECT_TRUE(STargetComponent::Of(stranger).IsTired());
    EXPECT_EQ(stranger.OwningPlayerIndex(), Character::kNoOwner);
    EXPECT_EQ(BattleErrors(), Texts{});

    // Called directly, past the repository that would have dropped index 999. The lookup then
    // returns the shared placeholder itself, hence the comparison of addresses, and the two calls
    // together log two errors.
    health.OnLiveCharacterUpdated({{999, {ChangeFieldIndexes::CharacterMaxHealth}}});
    EXPECT_EQ(&health.GetHealthInfo(999), &HealthInfo::Placeholder);
    EXPECT_EQ(BattleErrors().size(), 2);
}

TEST_F(RoomStateTest, APlayerWhoLeftKeepsTheRecordButMustBeAskedFor) {
    StartSingleBattle();
    PlayerUpdate joined(kStranger);
    joined.WasInserted = true;
    joined.Nickname = "Ann";
    Deliver(UpdatePlayerEvent({joined}));
    auto& players = Service<IPlayerManager>();
    // Result is read without stepping the battle, since a player who is present is answered from
    // the record at once.
    EXPECT_EQ(players.TryGetPlayer(kStranger).Result()->Nickname, "Ann");

    PlayerUpdate left(kStranger);
    left.WasDeleted = true;
    left.AddToMask(PlayerUpdateMask::IsControlledBy);
    left.IsControlledBy = 4;
    left.IsBot = true;
    Deliver(UpdatePlayerEvent({left}));
    // The deletion still applies the data it carries. IsBot arrives although the mask names only
    // IsControlledBy.
    const auto record = Records().PlayerRepository().Get(kStranger);
    EXPECT_TRUE(record->IsBot && record->IsControlledBy == 4);
    // After the leave the record alone is no longer an answer. The client asks the room, which
    // knows no player 50, and gets nothing.
    EXPECT_EQ(Await(players.TryGetPlayer(kStranger)), nullptr);

    Tamper<GetPlayerDataResponse>([](auto& response) { response.PlayerData = Person(60); });
    EXPECT_EQ(Await(players.TryGetPlayer(60))->Nickname, "Ann");
    // The answer for 60 was stored by the first call, so the second completes without another
    // request.
    EXPECT_TRUE(players.TryGetPlayer(60).IsCompleted());
}

TEST_F(RoomStateTest, AnItemComesAndGoesWhileItsRecordStays) {
    PlaceLoot(GameItemType::LootBox, 1, {20, 0, 0});
    LeaveRoomForAnObject();
    StartSingleBattle();
    SceneObjectUpdate grass(100);
    grass.WasInserted = true;
    grass.RelatedObjectType = RelatedObjectType::PickUp;
    grass.RelatedObjectId = 3;
    grass.Position = Position(-20, 0, 1);
    // The same insertion twice in one event yields one item. With the loot box that makes two
    // items, not three.
    Deliver(UpdateSceneObjectEvent({grass, grass}));

    auto& items = Service<IGatheringItemsRepository>();
    ASSERT_EQ(Items().size(), 2);
    EXPECT_EQ(PositionOf(*items.Get(100)), Vector3(-20, 0, 1));
    // The kinds passed to GetAll are left out of the result: naming the loot box returns just the
    // grass.
    EXPECT_EQ(items.GetAll({RelatedObjectType::LootBox}), std::vector{items.Get(100)});
    items.Add(*items.Get(100));
    // The single line comes from the direct Add above, so the doubled insertion never got as far
    // as this repository.
    EXPECT_EQ(Log().Count("Already has GatheringItem with scene object index '100'!"), 1);

    SceneObjectUpdate taken(100);
    taken.WasDeleted = true;
    Deliver(UpdateSceneObjectEvent({taken}));
    EXPECT_TRUE(items.Get(RelatedObjectType::PickUp).empty());
    EXPECT_EQ(items.Get(100), nullptr);
    // Deletion removes the item from the scene, but its record can still be looked up.
    EXPECT_TRUE(Records().SceneObjectRepository().ContainsIndex(100));
}

TEST_F(RoomStateTest, TheDeadAreCountedAndTheirObjectsServeAgain) {
    StartSingleBattle();
    auto& stats = Service<IGameStatsProvider>();
    Character& me = Me();
    Deliver(MobSpawnedEvent(Animal(100), -15, 0));
    Deliver(MobSpawnedEvent(Animal(101), 15, 0));
    Character& first = *FindCharacter(100);

    // Only the first death counts as a kill: the second has no killer, and 999 never lived. The
    // count is therefore 1.
    Kill(100, me.CharacterIndex());
    Kill(101);
    Kill(999);
    EXPECT_EQ(stats.PlayerKillCount(), 1);
    // A dead animal's object is switched off and kept, which is why the reference to it stays
    // usable. The next sheep, 102, takes over the object of 100, the first to die.
    EXPECT_FALSE(FindCharacter(100) || first.Transform().ActiveSelf());
    Deliver(MobSpawnedEvent(Animal(102), 0, -12));
    Step();
    EXPECT_EQ(FindCharacter(102), &first);
    EXPECT_LT(glm::distance(PositionOf(first), Vector3(0, 0, -12)), 0.5f);

    // The player's own death clears its character index, notes killer and reason, ends the battle
    // as lost and sets the kill count back to 0.
    Kill(me.CharacterIndex(), 102);
    EXPECT_EQ(Service<IMyRoomInfoProvider>().MyCharacterIndex(), std::nullopt);
    EXPECT_EQ(stats.MyLastKillerCharacterIndex(), 102);
    EXPECT_EQ(stats.MyDeadReason(), DeadReason::Bomb);
    EXPECT_EQ(stats.PlayerKillCount(), 0);
    EXPECT_EQ(EventValues("Level_Finish", "result"), Texts{"Lose"});
    // Once the killer dies too, it is no longer given as the last killer.
    Kill(102);
    EXPECT_EQ(stats.MyLastKillerCharacterIndex(), std::nullopt);

    // The player's own object is reserved: a stranger's ram must get another one, and the player's
    // next ram takes the old one back under index 104.
    SpawnRam(103, Person(kStranger));
    EXPECT_NE(FindCharacter(103), &me);
    SpawnRam(104, *Records().PlayerRepository().Get(MyPlayer()));
    EXPECT_EQ(&Me(), &me);
    EXPECT_EQ(me.CharacterIndex(), 104);
    EXPECT_EQ(BattleErrors(), Texts{});
}

// The new character of a player arrives before the death of the old one. Removing 100 must not
// remove the link from the player to 101, while 100 can still be traced to its player.
TEST_F(RoomStateTest, APlayersNextCharacterMayOvertakeTheNewsOfTheLastOnesDeath) {
    StartSingleBattle();
    SpawnRam(100, Person(kStranger));
    SpawnRam(101, Person(kStranger));
    Kill(100);

    const auto& characters = Service<ICharacterManager>();
    EXPECT_EQ(characters.TryGetCharacterByPlayerIndex(kStranger), FindCharacter(101));
    EXPECT_EQ(characters.TryGetPlayerIndexByCharacterIndex(100), kStranger);
}

TEST_F(RoomStateTest, OthersAreDrawnTheRenderDelayInThePastAndFaceTheirWay) {
    StartSingleBattle();
    Deliver(MobSpawnedEvent(Animal(100, kStranger), 0, 0));
    Service<IServerTimeManager>().Initialize(1000);
    const auto delay = StorageHelpers::GetParameterValue<int>(Storage(), "RenderDelayMs");
    // The render delay is subtracted from each sample time, so the samples are due at 1000, 1200
    // and 1400 on the clock just set. At 1100 the sheep is halfway from 0 to -2, at x = -1, and at
    // 1300 halfway from -2 to 2, at x = 0.
    for (const auto& [time, x] : {std::pair(1000, 0), {1200, -2}, {1400, 2}}) {
        // The samples name the player's own ram as well. It must ignore them, as the last check on
        // its distance from the spawn point shows.
        TransformSyncEvent event({StandingAt(100, x), StandingAt(Me().CharacterIndex(), x)});
        event.ServerTime = static_cast<float>(time - delay);
        Deliver(event);
    }

    const Character& sheep = *FindCharacter(100);
    Advance(100ms);
    EXPECT_NEAR(PositionOf(sheep).x, -1, 1e-3);
    EXPECT_EQ(sheep.Direction(), SheepDirection::Right);
    Advance(200ms);
    EXPECT_NEAR(PositionOf(sheep).x, 0, 1e-3);
    EXPECT_EQ(sheep.Direction(), SheepDirection::Left);

    // From here the sheep is driven locally. Had it gone on with the samples, it would be at x =
    // 1.2 after 60 ms, well beyond the tolerance.
    FindCharacter(100)->SetOwningPlayerIndex(MyPlayer());
    Advance(60ms);
    EXPECT_NEAR(PositionOf(sheep).x, 0, 0.1) << "an own animal follows no samples";
    EXPECT_LT(DistanceTo(kSpawnPoint), 0.01f);
}

TEST_F(RoomStateTest, AMovedRamLandsOnTheGroundAndIsSentForThreeSecondsRegardless) {
    StartSingleBattle();
    Service<ICharacterSceneNodesManager>().MoveMe({0, 1.5f, -6}, 180);
    EXPECT_LT(glm::distance(PositionOf(Me()), Vector3(0, 0, -6)), 0.05f);

    // The span of ReportedDuring adds to the clock: the first look covers 2.5 to 2.7 s after the
    // move, within the three seconds, and the second 3.2 to 3.4 s, past them.
    Advance(2500ms);
    EXPECT_EQ(ReportedDuring(200ms), std::set{Me().CharacterIndex()});
    Advance(500ms);
    EXPECT_EQ(ReportedDuring(200ms), std::set<int>{});
}

// The limits come from the stage's own data: one animal place plus one ram for each player, and
// one loot place. Against them the test sends 300 of everything, and the repositories and the
// scene must both stop at the limit.
TEST_F(RoomStateTest, ARoomThatAnnouncesMoreThanItHoldsIsHeldToWhatItsDataAllows) {
    PlaceCharacter(kSheep, {10, 0, -10});
    PlaceLoot(GameItemType::PickUp, Testing::PickUpIds::kGrass, {-10, 0, -10});
    constexpr int kAnnounced = 300;
    Tamper<GetTransformsResponse>([](auto& response) {
        for (int index = 1000; index < 1000 + kAnnounced; ++index) response.Transforms.push_back(StandingAt(index, 0));
    });
    StartSingleBattle(1);
    const RoomCapacity room = RoomCapacity::Of(*Service<IStorageContainer>().RequireStorage());
    ASSERT_EQ(room.LiveCharacters, 1 + room.Players);
    ASSERT_EQ(room.SceneObjects, 1);

    // All at the spawn point, where a crowd would freeze the physics.
    for (int index = 100; index < 100 + kAnnounced; ++index) Deliver(MobSpawnedEvent(Animal(index), 0, 6));
    std::vector<SceneObjectUpdate> loot;
    std::vector<PlayerUpdate> players;
    for (int index = 100; index < 100 + kAnnounced; ++index) {
        SceneObjectUpdate& grass = loot.emplace_back(index);
        grass.WasInserted = true;
        grass.RelatedObjectType = RelatedObjectType::PickUp;
        grass.RelatedObjectId = Testing::PickUpIds::kGrass;
        grass.Position = Position(0, 0, 6);
        PlayerUpdate& player = players.emplace_back(index);
        player.WasInserted = true;
        player.Nickname = "Guest";
    }
    Deliver(UpdateSceneObjectEvent(loot));
    Deliver(UpdatePlayerEvent(players));
    Advance(1s);

    EXPECT_EQ(Records().LiveCharacterRepository().GetAll().Count(), room.LiveCharacters);
    EXPECT_EQ(Service<ICharacterManager>().GetAll().size(), room.LiveCharacters);
    EXPECT_EQ(Records().SceneObjectRepository().GetAll().Count(), room.SceneObjects);
    EXPECT_EQ(Items().size(), room.SceneObjects);
    EXPECT_EQ(Records().PlayerRepository().GetAll().Count(), room.Players);
    // One line each for characters, scene objects and players, not one for each record turned
    // away.
    EXPECT_EQ(Log().Count("and announces more"), 3);
    EXPECT_LE(Sent<GetCharacterRequest>().size(), room.LiveCharacters) << "one request for each listed stranger";

    // What the room deletes makes way for what it adds.
    const int held = Items().front()->SceneObjectIndex();
    SceneObjectUpdate taken(held);
    taken.WasDeleted = true;
    SceneObjectUpdate next = loot.front();
    next.SceneObjectIndex = 1000;
    // The deletion and the insertion share one event. The freed place goes to item 1000, even
    // though the record of the deleted item is still kept.
    Deliver(UpdateSceneObjectEvent({taken, next}));
    ASSERT_EQ(Items().size(), 1);
    EXPECT_EQ(Items().front()->SceneObjectIndex(), 1000);
    EXPECT_TRUE(Records().SceneObjectRepository().ContainsIndex(held));

    // Deaths are never deleted: the oldest make way, and the client still hears of its own.
    ASSERT_EQ(room.DeadCharacters, room.LiveCharacters);
    std::vector<DeadCharacterUpdate> deaths;
    for (int index = 2000; index < 2000 + kAnnounced; ++index) deaths.emplace_back(index).WasInserted = true;
    Deliver(UpdateDeadCharacterEvent(deaths));
    EXPECT_EQ(Records().DeadCharacterRepository().GetAll().Count(), room.DeadCharacters);
    // The dead are trimmed from the other end than the living: the last announced, 2299, has to be
    // among those kept.
    EXPECT_TRUE(Records().DeadCharacterRepository().ContainsIndex(2000 + kAnnounced - 1));
    Kill(Me().CharacterIndex());
    EXPECT_EQ(Service<IMyRoomInfoProvider>().MyCharacterIndex(), std::nullopt);
    EXPECT_EQ(EventValues("Level_Finish", "result"), Texts{"Lose"});
}

// The player and seats - 1 others fill the battle. The newcomer is then one too many until the
// leaver's deletion arrives, and its ram must still be shown, without the warning about a room
// that announces too much.
TEST_F(RoomStateTest, ANewcomerHeardOfBeforeTheLeaverItReplacesIsShown) {
    StartSingleBattle();
    const int seats = StorageHelpers::GetParameterValue<int>(*Service<IStorageContainer>().RequireStorage(),
                                                             GlobalParameterNames::MaxPlayers);
    std::vector<PlayerUpdate> others;
    for (int index = kStranger; index < kStranger + seats - 1; ++index) {
        PlayerUpdate& other = others.emplace_back(index);
        other.WasInserted = true;
        other.Nickname = "Guest";
    }
    Deliver(UpdatePlayerEvent(others));
    ASSERT_EQ(Records().PlayerRepository().GetAll().Count(), seats) << "every seat taken";

    // Deltas come reliable but unordered: the seat's next player may be heard of before its last one's leave.
    PlayerUpdate newcomer(kStranger + seats);
    newcomer.WasInserted = true;
    newcomer.Nickname = "Newcomer";
    Deliver(UpdatePlayerEvent({newcomer}));
    SpawnRam(200, Person(kStranger + seats));
    PlayerUpdate leaver(kStranger);
    leaver.WasDeleted = true;
    Deliver(UpdatePlayerEvent({leaver}));
    Advance(1s);

    EXPECT_NE(FindCharacter(200), nullptr);
    EXPECT_EQ(Log().Count("and announces more"), 0);
}

// The length is counted in characters, not bytes: Ÿ takes two bytes in UTF-8 but uses up one
// place. Of eleven sheep ten remain, and none is cut in the middle of its bytes.
TEST_F(RoomStateTest, ANicknameIsShownNoLongerThanAPlayerMayTypeOne) {
    StartSingleBattle();
    PlayerDataLight guest = Person(kStranger);
    guest.Nickname = std::string(60'000, 'W');
    SpawnRam(100, guest);

    const Engine::Node& over = Base::Required(FindCharacter(100)->Transform().Find("Nickname"), "A nickname");
    EXPECT_EQ(Base::Required(over.GetComponent<Engine::WorldText>(), "Its text").GetText(),
              std::string(NameHelpers::NameLengthMax, 'W'));
    EXPECT_EQ(NameHelpers::ShownName("Ÿ" + std::string(NameHelpers::NameLengthMax, 'W')),
              "Ÿ" + std::string(NameHelpers::NameLengthMax - 1, 'W'));
    EXPECT_EQ(NameHelpers::ShownName("🐑🐑🐑🐑🐑🐑🐑🐑🐑🐑🐑"), "🐑🐑🐑🐑🐑🐑🐑🐑🐑🐑");
}

TEST_F(RoomStateTest, EveryLineIsANicknameAndTheShippedListHasNoEmptyOne) {
    // The text is split at every line break, so the blank line and the end after the last break
    // each give an empty name: four entries from two names.
    World().Assets().AddFile("names.json", R"({"_nicknames": "Ann\n\nBob\n"})");
    EXPECT_EQ(World().Assets().Load<NicknamesConfiguration>("names.json")->GetNicknames(),
              (Texts{"Ann", "", "Bob", ""}));

    StartSingleBattle();
    std::set<std::string> drawn;
    // A thousand draws are meant to hit every entry. The set can match the list in size only if
    // each name was drawn and none is listed twice.
    for (int i = 0; i < 1000; ++i) drawn.insert(Service<INicknameProvider>().GetRandomNickname().value());
    EXPECT_EQ(drawn.size(), Service<INicknamesConfiguration>().GetNicknames().size());
    EXPECT_FALSE(drawn.contains(""));
}

}  // namespace
}  // namespace Code::Battle
