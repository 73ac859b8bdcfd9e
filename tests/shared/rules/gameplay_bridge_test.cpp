/*
 * Runs a whole room through its bridge and checks its life cycle: start on complete and on faulty
 * tables, joins and leaves, spawns, the handing of animals to players, and cleanup. A test edits
 * the tables before Start, joins clients, sends messages and moves the clock with Advance, then
 * compares the outbox, the error log and the snapshots. SentOnce and Errors take out what they
 * return, so a later check sees just what came after. Tests that look for silence let the initial
 * broadcasts out and clear the outbox beforehand.
 */
#include <algorithm>
#include <ranges>
#include <set>

#include "tests/shared/rules/room_fixture.h"

namespace Shared::Gameplay {
namespace {

using BridgeTest = RoomTest;

TEST_F(BridgeTest, FirstBroadcastsInsertTheAnimalsAndTheLoot) {
    Start();
    Advance(0ms);

    const auto animals = SentOnce<UpdateCharactersEvent>().Updates;
    ASSERT_EQ(animals.size(), 3);
    EXPECT_TRUE(animals[kQueen].WasInserted);
    EXPECT_EQ(animals[kQueen].CharacterIndex, kQueen);
    EXPECT_EQ(animals[kQueen].Type, CharacterType::Queen);
    EXPECT_EQ(animals[kQueen].CurrentHealth, 100);
    EXPECT_EQ(animals[kQueen].Damage, 0);
    // Neither the point that never fills nor the raft's.
    EXPECT_EQ(SentOnce<UpdateSceneObjectEvent>().Updates.size(), 6);

    // Both first broadcasts were taken out above, so a minute in which nothing changes must add no
    // message at all.
    Advance(1min);
    EXPECT_TRUE(_outbox.empty());
}

TEST_F(BridgeTest, StartFailsOnIncompleteDataAndBroadcastsNothing) {
    EXPECT_THROW(Start(std::nullopt), Base::MissingValueError);

    EXPECT_THROW(Start(42), Base::MissingValueError);
    EXPECT_EQ(Errors(), "RoomData init error: no GameParameters for parameters 42");

    Tables().Maps.Clear();
    EXPECT_THROW(Start(), Base::MissingValueError);
    EXPECT_EQ(Errors(), "RoomData init error: no map ");
    // The bridge still answers questions after a failed start, with no parameters id to give.
    EXPECT_EQ(Ask<GetGameModeDataResponse>(kAnn, GetGameModeDataRequest()).GameParametersId, std::nullopt);

    // Fresh tables undo the cleared maps, so that the removed global row is the one fault left.
    Tables() = Load();
    Tables().GlobalParameters.Remove(1);
    EXPECT_THROW(Start(), Base::KeyNotFoundError);

    // A failed start must leave no broadcast timer running.
    Advance(1s);
    EXPECT_TRUE(_outbox.empty());
}

TEST_F(BridgeTest, OnlineRoomClosesForGoodAsItsLastSeatIsTakenButRefusesNobody) {
    Start();
    for (const int client : {kAnn, kBob, kCat}) _host->Join(client);
    EXPECT_TRUE(_host->IsOpen());

    // The fourth join takes the last seat and then fails on the empty part between the bars. The
    // room is closed all the same, so closing does not depend on the join succeeding.
    EXPECT_THROW(_host->Join(3, "1||2"), Base::FormatError);
    EXPECT_FALSE(_host->IsOpen());

    _host->Join(3);
    _host->Join(4);
    EXPECT_EQ(State().Players.size(), 5);
    // Two players remain, fewer than the three with whom the room was still open, yet it does not
    // open again.
    for (const int client : {kCat, 3, 4}) _host->Leave(client);
    EXPECT_FALSE(_host->IsOpen());
}

TEST_F(BridgeTest, SingleRoomNeverOpens) {
    Start(kSingle);
    EXPECT_FALSE(_host->IsOpen());
}

TEST_F(BridgeTest, JoinNeedsABackendIdAndWellFormedBoosters) {
    Start();
    EXPECT_EQ(ErrorOf([&] { _host->Bridge().ProcessNewPlayer(Testing::SessionOf(kAnn), {}); }),
              "Property 2 was not found");
    // An empty part between or after bars, a word, a fraction and a double sign are all malformed.
    // The last value is one more than a 32-bit int can hold.
    for (const char* boosters : {"1|", "|", "one", "1.5", "+-1", "2147483648"}) {
        EXPECT_THROW(_host->Join(kAnn, boosters), Base::FormatError) << boosters;
    }

    // The backend id alone is enough; a missing nickname becomes an empty one.
    _host->Bridge().ProcessNewPlayer(Testing::SessionOf(kAnn), {{JoinProperty::BackendId, 5}});
    // A blank list means no boosters, and spaces or a single sign around a number are accepted.
    // Joining checks the form only, so an id without a booster behind it passes here.
    _host->Join(kBob, " ");
    _host->Join(kCat, " +1 |-2");
    const auto players = State().Players;
    ASSERT_EQ(players.size(), 3);
    EXPECT_EQ(players.at(kAnn).Nickname, "");
    EXPECT_EQ(players.at(kBob).Nickname, "Player 1");
    EXPECT_EQ(players.at(kBob).StringId, "id-1");
    EXPECT_EQ(players.at(kBob).Status, ClientStatus::New);
}

TEST_F(BridgeTest, JoinRefusesAnIdOrANicknameTooLongToTravelInEveryRecordOfThePlayer) {
    Start();
    const auto errorOfJoin = [&](int client, const std::string& id, const std::string& nickname) {
        return ErrorOf([&] {
            _host->Bridge().ProcessNewPlayer(
                Testing::SessionOf(client),
                {{JoinProperty::BackendId, 1}, {JoinProperty::PlayerId, id}, {JoinProperty::Nickname, nickname}});
        });
    };
    // Each of these letters takes two bytes in UTF-8. The 40 bytes pass because a nickname is
    // measured in characters, while the player id below is measured in bytes.
    std::string longest;
    for (int letter = 0; letter < 20; ++letter) longest += "\u0436";

    EXPECT_EQ(errorOfJoin(kAnn, std::string(64, 'a'), longest), "(no error)");
    EXPECT_EQ(errorOfJoin(kBob, std::string(65, 'a'), "Bob"), "A player id of 65 bytes is too long");
    // The added symbol counts as two characters, as it does in UTF-16, which gives 20 + 2 = 22
    // rather than 21.
    EXPECT_EQ(errorOfJoin(kCat, "id", longest + "\U0001F40F"), "A nickname of 22 characters is too long");
    EXPECT_EQ(State().Players.size(), 1);
}

TEST_F(BridgeTest, LeaverTakesItsCharacterAlongAndTheLastOneClosesTheRoom) {
    StartAndSpawn();
    const int ram = JoinAndSpawn(kBob);

    // A client who never joined can leave without any effect: the three animals and both rams stay
    // alive.
    _host->Leave(kStranger);
    EXPECT_EQ(State().Live.size(), 5);
    _host->Leave(kBob);

    const auto state = State();
    EXPECT_FALSE(state.Players.contains(kBob));
    EXPECT_EQ(state.Live.size(), 4);
    // The player record is gone, but the dead character keeps its owner's index and the reason.
    EXPECT_EQ(state.Dead.at(ram).Reason, DeadReason::Disconnect);
    EXPECT_EQ(state.Dead.at(ram).PlayerIndex, kBob);
    EXPECT_TRUE(_host->IsOpen());
    _host->Leave(kAnn);
    EXPECT_FALSE(_host->IsOpen());
}

// Both conditions are needed, age and emptiness. The age counts from exactly 10 s, 9900 + 100 ms,
// and a late join takes the finished state back.
TEST_F(BridgeTest, GameIsFinishedOnceTheRoomIsTenSecondsOldAndEmpty) {
    Start();
    Advance(9900ms);
    EXPECT_FALSE(_host->Bridge().IsGameFinished());
    Advance(100ms);
    EXPECT_TRUE(_host->Bridge().IsGameFinished());
    _host->Join(kAnn);
    EXPECT_FALSE(_host->Bridge().IsGameFinished());
}

TEST_F(BridgeTest, SpawnsUseEveryPointBeforeAnyAgainAndAreAnnouncedWithoutAnInsertion) {
    Start();
    for (int client = 0; client < 6; ++client) _host->Join(client);
    // This lets the insertion of the animals out, so that the check at the end sees nothing but
    // what the spawns caused.
    Advance(0ms);
    _outbox.clear();

    for (int round = 0; round < 2; ++round) {
        std::set<int> points;
        for (int spawn = 0; spawn < 3; ++spawn) {
            // The sum runs through clients 0 to 5, one spawn each, because a player with a living
            // ram gets no second one.
            Send(3 * round + spawn, PlayerIsReadyToSpawnEvent(kRamKind, false, false));
            const auto spawned = SentOnce<SpawnedEvent>(kBob);
            points.insert(spawned.SpawnPointId);
            EXPECT_EQ(spawned.Player.value().Status, ClientStatus::Playing);

            // The newest character comes last in the answer. Point n lies at X = -10 * n in the
            // test data, so point 2 must place the ram at -20.
            const TransformData placed = Ask<GetTransformsResponse>(kAnn, GetTransformsRequest()).Transforms.back();
            EXPECT_EQ(placed.CharacterIndex, spawned.Character.value().Index);
            EXPECT_EQ(CaptainPosition(placed.RidiverTransforms)->X, -10 * spawned.SpawnPointId);
        }
        // The order within a round is left open; what counts is that three spawns cover all three
        // points before the next round reuses them.
        EXPECT_EQ(points, (std::set{1, 2, 3}));
    }
    // SpawnedEvent already carried the whole character, so the next periodic broadcast must not
    // insert it a second time.
    Advance(kBroadcastPeriod);
    EXPECT_TRUE(Sent<UpdateCharactersEvent>().empty());
}

TEST_F(BridgeTest, APlayerWhoseRamLivesGetsNoOtherButOneAfterItsDeath) {
    // With one health point a single strike of the sheep kills the ram.
    Tables().Characters.At(kRamKind).Health = 1;
    const int ram = StartAndSpawn();
    // The wait lets the animals be handed to this player, who could not strike through the sheep
    // otherwise.
    Advance(1s);
    _outbox.clear();

    for (int again = 0; again < 3; ++again) Send(kAnn, PlayerIsReadyToSpawnEvent(kRamKind, true, false));

    EXPECT_TRUE(Sent<SpawnedEvent>().empty());
    const std::string refusal = fmt::format(
        "Error processing with code 1: ProcessSpawn error: player 0 already has the live character {}", ram);
    EXPECT_EQ(Errors(), fmt::format("{0}\n{0}\n{0}", refusal));
    const auto state = State();
    // Animals have no player index, so this counts the rams of one player. Three refused requests
    // must not have added any.
    EXPECT_EQ(
        std::ranges::count(state.Live | std::views::values, std::optional(kAnn), &LiveCharacterDataLight::PlayerIndex),
        1);
    EXPECT_EQ(state.Players.at(kAnn).Status, ClientStatus::Playing);

    Send(kAnn, NpcAttackEvent(kSheep, ram));
    ASSERT_FALSE(State().Live.contains(ram));
    // Indices are not reused: the new ram gets a higher one than the dead ram had.
    EXPECT_GT(Spawn(kAnn), ram);
}

TEST_F(BridgeTest, BoostersApplyInOrderAndFaultyOnesAreSkipped) {
    Start();
    // Booster 99 does not exist and 4 lacks its value. Each leaves a line in the log, in list
    // order, and the spawn still goes through with the bonuses of the others.
    _host->Join(kAnn, "99|1|4|2|3");

    const auto ram = Live(Spawn(kAnn));

    EXPECT_EQ(ram.CurrentHealth, 3 + 2);
    EXPECT_EQ(ram.MaxHealth, 3 + 2);
    // A quarter of 10 rounds to 3.
    EXPECT_EQ(ram.Damage, 10 + 3 * 3);
    EXPECT_EQ(Errors(), "No booster 99 ins storage\nValue1 is not set for booster 4");
}

TEST_F(BridgeTest, FailedSpawnIsLoggedAndNotAnnounced) {
    Start();
    // Unlike a missing booster, one of an unknown type fails the whole spawn. The character kind
    // is looked up earlier, so kind 42 is reported before the booster matters.
    _host->Join(kAnn, "5");
    const auto errorOfSpawn = [&](int kind) {
        Send(kAnn, PlayerIsReadyToSpawnEvent(kind, false, false));
        return Errors();
    };

    EXPECT_EQ(errorOfSpawn(42),
              "Error processing with code 1: CreateCharacterData: Can not find character 42 in storage");
    EXPECT_EQ(errorOfSpawn(kRamKind), "Error processing with code 1: Booster 5 is of an unknown type");
    EXPECT_TRUE(Sent<SpawnedEvent>().empty());
}

TEST_F(BridgeTest, MapWithoutSpawnPointsFailsTheSpawn) {
    Tables().SpawnPoints.Clear();
    Start();
    _host->Join(kAnn);

    Send(kAnn, PlayerIsReadyToSpawnEvent(kRamKind, false, false));

    EXPECT_EQ(Errors(), "Error processing with code 1: The map has no spawn points");
}

TEST_F(BridgeTest, AnimalsGoToAPlayerWhoIsInTheGame) {
    Tables().Characters.At(kRamKind).Health = 1;
    Start();
    _host->Join(kAnn);
    // A player who has joined but not spawned is not yet given any animals.
    Advance(1s);
    EXPECT_EQ(Live(kSheep).OwningPlayerIndex, std::nullopt);

    const int ram = Spawn(kAnn);
    Advance(1s);
    JoinAndSpawn(kBob);
    // A second player in the game does not take the animals from the one who already drives them.
    // The ram itself has no driver, since that index is for animals.
    Advance(10s);
    EXPECT_EQ(Live(kSheep).OwningPlayerIndex, kAnn);
    EXPECT_EQ(Live(ram).OwningPlayerIndex, std::nullopt);

    // The strike kills the one-point ram, which puts its player out of the game and passes the
    // sheep to the other one.
    Send(kAnn, NpcAttackEvent(kSheep, ram));
    Advance(1s);
    EXPECT_EQ(Live(kSheep).OwningPlayerIndex, kBob);

    _host->Leave(kBob);
    Advance(1s);
    EXPECT_EQ(Live(kSheep).OwningPlayerIndex, kBob) << "nobody is left to take over";

    Spawn(kAnn);
    Advance(1s);
    EXPECT_EQ(Live(kSheep).OwningPlayerIndex, kAnn);
}

TEST_F(BridgeTest, NoBroadcastRunsInTheMiddleOfAMessage) {
    StartAndSpawn();
    _outbox.clear();
    // The thread is declared outside the hook because a jthread joins when it is destroyed. Ending
    // it inside would wait for a timer that itself waits for the message in progress.
    std::jthread clock;
    _duringNextSend = [&] {
        clock = AdvanceElsewhere(kBroadcastPeriod);
        EXPECT_EQ(_outbox.size(), 1);
    };

    Send(kAnn, PingRequest());
    clock.join();
    // Joining the clock and advancing by nothing lets the delayed broadcast through before it is
    // counted.
    Advance(0ms);

    EXPECT_EQ(Sent<UpdatePlayerEvent>().size(), 1) << "right after it";
}

TEST_F(BridgeTest, CleanupSilencesEvenATimerThatIsAlreadyWaitingForTheRoom) {
    const int ram = StartAndSpawn();
    Advance(1950ms);
    Attack(kAnn, ram, kSheep);
    // The attack is 1990 ms old at this point. Whatever it still has to do falls into the minute
    // that the clock thread runs through.
    Advance(1990ms);
    _outbox.clear();
    std::jthread clock;
    _duringNextSend = [&] {
        clock = AdvanceElsewhere(1min);
        // Cleanup comes after the clock thread has been started, so a timer may already be due and
        // waiting when the room is cleaned up.
        _host->Bridge().Cleanup();
    };

    Send(kAnn, PingRequest());
    clock.join();
    Advance(1min);

    // The one message is the answer to the ping. Snapshots still work after Cleanup and show the
    // sheep alive.
    EXPECT_EQ(_outbox.size(), 1);
    EXPECT_TRUE(State().Live.contains(kSheep));
}

}  // namespace
}  // namespace Shared::Gameplay
