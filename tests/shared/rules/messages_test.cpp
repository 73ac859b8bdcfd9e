/*
 * Sends client messages to the room and checks who gets an answer, what is relayed and what is
 * refused. Questions are answered to the asker, moves and attacks go to the other clients, and
 * state changes are gathered into one delta per broadcast period. The refusals cover strangers,
 * messages whose class does not match their code, characters the sender does not control, and
 * places or durations out of bounds. Most of these tests clear the outbox after the setup, so that
 * an empty outbox later proves that nothing went out.
 */
#include <cmath>
#include <limits>
#include <set>

#include "shared/model/room/message_factory.h"
#include "tests/shared/rules/room_fixture.h"

namespace Shared::Gameplay {
namespace {

using MessagesTest = RoomTest;

TEST_F(MessagesTest, QuestionsAreAnsweredToTheAskerAlone) {
    const int ram = StartAndSpawn();
    Advance(1234ms);
    _outbox.clear();

    PingRequest ping;
    ping.SourceTicks = 987654321012;
    Send(kBob, ping);
    EXPECT_TRUE(Sent<PingResponse>(kAnn).empty());
    EXPECT_EQ(SentOnce<PingResponse>(kBob).SourceTicks, ping.SourceTicks);

    // Server time is counted in milliseconds from the start of the room, so it equals what Advance
    // has added.
    EXPECT_EQ(Ask<GetGameServerTimeResponse>(kAnn, GetGameServerTimeRequest()).ServerTimeMs, 1234);
    const auto mode = Ask<GetGameModeDataResponse>(kAnn, GetGameModeDataRequest());
    EXPECT_EQ(mode.GameParametersId, kOnline);
    EXPECT_EQ(mode.MapId, 9);
    EXPECT_EQ(Ask<GetCharacterResponse>(kAnn, GetCharacterRequest(ram)).Character.value().PlayerIndex, kAnn);
    // An unknown index is no error; the answer simply comes without a character, and the same
    // holds for players below.
    EXPECT_FALSE(Ask<GetCharacterResponse>(kAnn, GetCharacterRequest(-1)).Character);
    EXPECT_EQ(Ask<GetPlayerDataResponse>(kAnn, GetPlayerDataRequest(kAnn)).PlayerData.value().Nickname, "Player 0");
    EXPECT_FALSE(Ask<GetPlayerDataResponse>(kAnn, GetPlayerDataRequest(-1)).PlayerData);
}

TEST_F(MessagesTest, StrangerGetsNoSnapshotAndNoCharacter) {
    Start();
    const std::string session = Testing::SessionOf(kStranger).ToString();

    // The four snapshot requests are answered with a reason in the message, while the refused
    // spawn below leaves a log line and no answer.
    Testing::RoomView::RequestSnapshots([&](const Velmor::MessageBase& request) { Send(kStranger, request); });
    Send(kStranger, PlayerIsReadyToSpawnEvent(kRamKind, false, false));

    const std::string reason = " error:No player with sessionId " + session;
    EXPECT_EQ(SentOnce<GetAllPlayersResponse>(kStranger).Message, "GetAllRoomDatasRequest" + reason);
    EXPECT_EQ(SentOnce<GetAllLiveCharactersResponse>(kStranger).Message, "GetAllLiveCharactersRequest" + reason);
    EXPECT_EQ(SentOnce<GetAllDeadCharactersResponse>(kStranger).Message, "GetAllDeadCharactersRequest" + reason);
    EXPECT_EQ(SentOnce<GetAllSceneObjectsResponse>(kStranger).Message, "GetAllSceneObjectsRequest" + reason);
    EXPECT_EQ(Errors(), "No player " + session + " in repo");
    EXPECT_TRUE(_outbox.empty());
}

TEST_F(MessagesTest, CodesThatAreNotForTheRoomAreIgnoredSilently) {
    StartAndSpawn();
    // These are the codes the room acts on. A code that gains a handler has to be added here, or
    // the loop below sends its message and may find an answer in the outbox.
    const std::set<int> handled = {1, 3, 6, 10, 12, 14, 16, 18, 20, 26, 28, 30, 34, 36, 37, 40, 47, 48};

    // Walking the factory's own map covers the other codes without listing them, with default-made
    // messages.
    for (const auto& [code, create] : MessageFactory::CreateMessageMap1()) {
        if (!handled.contains(code)) Send(kAnn, *create());
    }

    EXPECT_TRUE(_outbox.empty());
}

TEST_F(MessagesTest, MessageOfAnotherClassThanItsCodeIsRefused) {
    StartAndSpawn();
    const auto errorsOf = [&](std::uint8_t code) {
        // The code selects the handler, but the object is of another class, so the cast in the
        // handler has to fail.
        HeatBeatEvent impostor;
        impostor.OperationCode = code;
        Send(kAnn, impostor);
        return Errors();
    };

    EXPECT_TRUE(errorsOf(1).starts_with("ProcessPlayerIsReadyToSpawn error: can not parse event "));
    EXPECT_EQ(errorsOf(3), "TransformSyncEvent cast error");
    EXPECT_EQ(errorsOf(36), "Error casting to AttackEvent");
    for (const int code : {6, 18, 30, 34, 47, 48}) {
        EXPECT_TRUE(errorsOf(code).starts_with(fmt::format("Error processing with code {}: ", code))) << code;
    }
    // None of the events above gets an answer; a bad cast shows in the log alone.
    EXPECT_TRUE(_outbox.empty());

    // Requests differ from events: the asker waits for an answer and gets a failed one. For code
    // 10 the reason is in the answer and the log stays empty, while 37 and 40 are logged as well.
    EXPECT_EQ(errorsOf(10), "");
    EXPECT_EQ(SentOnce<GetAllPlayersResponse>().Message, "GetAllPlayersRequest error: Error casting request");
    EXPECT_NE(errorsOf(37), "");
    EXPECT_FALSE(SentOnce<TakeSceneObjectResponse>().Success());
    EXPECT_NE(errorsOf(40), "");
    EXPECT_FALSE(SentOnce<ClaimPerkResponse>().Success());
}

TEST_F(MessagesTest, MovesOfTheSendersOwnCharactersAreStampedRelayedAndKept) {
    const int ram = StartAndSpawn();
    Advance(250ms);
    const int bobsRam = JoinAndSpawn(kBob);
    const Position spot(1, 2, 3);

    // The stranger's move and the batch with none of the sender's characters are dropped. From the
    // mixed batch, the sender's ram and the sheep it drives are kept, and the other two are left
    // out.
    Send(kStranger, TransformSyncEvent({At(ram, spot)}));
    Send(kAnn, TransformSyncEvent({At(bobsRam, spot), At(99, spot)}));
    Send(kAnn, TransformSyncEvent({At(bobsRam, spot), At(ram, spot), At(99, spot), At(kSheep, spot)}));

    EXPECT_TRUE(Sent<TransformSyncEvent>(kAnn).empty());
    // Exactly one relay from three sends, and none back to the sender. The time in it is the
    // server's, 250 ms.
    const auto relayed = SentOnce<TransformSyncEvent>(kBob);
    EXPECT_EQ(relayed.ServerTime, 250);
    std::set<int> moved;
    for (const TransformData& transform : relayed.Transforms) moved.insert(transform.CharacterIndex);
    EXPECT_EQ(moved, (std::set{kSheep, ram}));
    // The stored places must agree with the relay: those two stand on the spot and no other
    // character does.
    for (const TransformData& kept : Ask<GetTransformsResponse>(kBob, GetTransformsRequest()).Transforms) {
        EXPECT_EQ(CaptainPosition(kept.RidiverTransforms)->Equals(spot), moved.contains(kept.CharacterIndex));
    }
}

TEST_F(MessagesTest, AnAttackThatPutsItsTargetWhereLagCantExplainIsRefusedWhole) {
    const int ram = StartAndSpawn();
    const int bobsRam = JoinAndSpawn(kBob);
    Advance(1s);
    _outbox.clear();
    const Position bob = PlaceOf(bobsRam).value();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        float X, Z, Seconds;
        std::string Fault;
    };
    // Each case breaks one bound. The point (900, -900) is inside the world, so its distance is
    // what gets reported. Offsets of 12 and 9.1 give the root of 144 + 82.81, about 15.06, just
    // over the 15 m allowed for lag. NaN must be caught too, although it compares false with every
    // bound.
    const Case refused[] = {
        {900, -900, 2,
         fmt::format("it puts its target at (900, -900), {:.1f} m from where it is",
                     std::hypot(900 - bob.X, -900 - bob.Z))},
        {kNaN, bob.Z, 2, fmt::format("it puts its target at (nan, {}), outside the world", bob.Z)},
        {bob.X, -kInfinity, 2, fmt::format("it puts its target at ({}, -inf), outside the world", bob.X)},
        {bob.X + 12, bob.Z + 9.1f, 2,
         fmt::format("it puts its target at ({}, {}), 15.1 m from where it is", bob.X + 12, bob.Z + 9.1f)},
        {bob.X, bob.Z, kNaN, "it lasts nan s, past the bounds of 0 to 10"},
        {bob.X, bob.Z, 10.5f, "it lasts 10.5 s, past the bounds of 0 to 10"},
        {bob.X, bob.Z, -1, "it lasts -1 s, past the bounds of 0 to 10"},
    };
    for (const Case& attack : refused) {
        Send(kAnn, AttackEvent(ram, bobsRam, false, attack.X, attack.Z, attack.Seconds));
        EXPECT_EQ(Errors(),
                  fmt::format("ProcessAttackEvent: character {} can not attack {}: {}", ram, bobsRam, attack.Fault));
    }
    EXPECT_TRUE(_outbox.empty()) << "nothing was relayed, and nobody is under attack";

    // The root of 9 * 9 + 12 * 12 is exactly 15, so the limit itself still passes.
    Send(kAnn, AttackEvent(ram, bobsRam, false, bob.X + 9, bob.Z - 12, 2));
    EXPECT_EQ(SentOnce<AttackEvent>(kBob).PositionX, bob.X + 9) << "a lag of 15 m passes";
}

TEST_F(MessagesTest, ARamThatReportsNoPlaceCanStillBeAttackedWithinTheWorld) {
    const int ram = StartAndSpawn();
    const int bobsRam = JoinAndSpawn(kBob);
    Advance(1s);
    // This transform carries no place, which leaves nothing to measure the lag from. The bounds of
    // the world still apply, so X = 1200 is refused and 40 passes.
    Send(kBob, TransformSyncEvent({TransformData(bobsRam)}));
    _outbox.clear();

    Send(kAnn, AttackEvent(ram, bobsRam, false, 1200, -30, 2));
    EXPECT_EQ(Errors(),
              fmt::format("ProcessAttackEvent: character {} can not attack {}: it puts its target at (1200, -30), "
                          "outside the world",
                          ram, bobsRam));
    Send(kAnn, AttackEvent(ram, bobsRam, false, 40, -30, 2));
    EXPECT_EQ(SentOnce<AttackEvent>(kBob).PositionZ, -30);
}

TEST_F(MessagesTest, AMoveOutsideTheWorldIsRefusedWhole) {
    const int ram = StartAndSpawn();
    const int bobsRam = JoinAndSpawn(kBob);
    _outbox.clear();

    // The ram's own move is valid, but the sheep's Z lies outside the world and takes the whole
    // message down with it.
    Send(kAnn, TransformSyncEvent({At(ram, Position(1, 0, 2)), At(kSheep, Position(0, 0, -1001))}));
    Send(kBob, TransformSyncEvent({At(bobsRam, Position(1300, 0, 0))}));
    // Height is bounded as well, not just the ground plane.
    Send(kBob, TransformSyncEvent({At(bobsRam, Position(0, 1000.5f, 0))}));

    // Each refused message leaves one line, which names the character that stands outside.
    EXPECT_EQ(Errors(), fmt::format("TransformSyncEvent: character {0} stands outside the world\n"
                                    "TransformSyncEvent: character {1} stands outside the world\n"
                                    "TransformSyncEvent: character {1} stands outside the world",
                                    kSheep, bobsRam));
    EXPECT_TRUE(_outbox.empty());
    EXPECT_NE(PlaceOf(ram)->X, 1) << "not even the sender's own ram moved";
}

TEST_F(MessagesTest, NobodyActsWithAnothersCharacterOrAnimal) {
    const int ram = StartAndSpawn();
    // The animals are handed out while one player is in the game, so the sheep cannot belong to
    // the player who joins next.
    Advance(0ms);
    const int bobsRam = JoinAndSpawn(kBob);
    Advance(1s);
    _outbox.clear();

    // Another player's ram, an animal driven by someone else and a sender who never joined are all
    // refused for the same reason, whichever message is used.
    for (const auto [client, character] : {std::pair(kBob, ram), {kBob, kSheep}, {kStranger, ram}}) {
        const std::string reason = fmt::format("The sender does not control character {}", character);
        Send(client, AttackEvent(character, bobsRam, false, 0, 0, 0));
        EXPECT_EQ(Errors(), "Error processing with code 36: " + reason);
        Send(client, AddExperienceEvent(character, 100));
        EXPECT_EQ(Errors(), "Error processing with code 48: " + reason);
        EXPECT_EQ(Take(client, character, kHeart), "TakeEquipmentRequest process error: " + reason);
        EXPECT_EQ(Refusal(Ask<ClaimPerkResponse>(client, ClaimPerkRequest(1, character))),
                  "Claiming perk error: " + reason);
    }

    // Only the animals handed to a client strike through it; its own ram is none of them.
    for (const auto [client, character] : {std::pair(kAnn, ram), {kBob, kSheep}, {kStranger, kSheep}}) {
        const std::string reason = fmt::format("Character {} is no animal that the sender drives", character);
        Send(client, NpcAttackEvent(character, bobsRam));
        EXPECT_EQ(Errors(), "Error processing with code 47: " + reason);
    }

    // The wait gives any attack that slipped through time to land; full health and an empty outbox
    // show that none did.
    Advance(10s);
    EXPECT_TRUE(_outbox.empty());
    EXPECT_EQ(Live(bobsRam).CurrentHealth, 3);
}

TEST_F(MessagesTest, ClientUpdatesChangeNothingAndStopAtTheFirstMissingCharacter) {
    const int ram = StartAndSpawn();
    Advance(1s);
    _outbox.clear();

    // The missing character 98 ends the processing, so 99 is not reported. The update of the
    // living ram passes without an error but leads to no broadcast.
    Send(kAnn, ClientUpdateCharactersEvent(
                   {ClientCharacterUpdate(ram), ClientCharacterUpdate(98), ClientCharacterUpdate(99)}));
    Advance(1s);

    EXPECT_EQ(Errors(), "CharacterRepository.ProcessUpdates error: no character 98 found");
    EXPECT_TRUE(_outbox.empty());
}

TEST_F(MessagesTest, ChangesOfOnePeriodShareOneDeltaWithTheLastValues) {
    const int ram = StartAndSpawn();
    Advance(1s);
    _outbox.clear();

    Send(kAnn, AddExperienceEvent(ram, 10));
    Send(kAnn, AddExperienceEvent(ram, 20));
    Send(kAnn, NpcAttackEvent(kSheep, ram));
    Advance(kBroadcastPeriod);

    auto deltas = SentOnce<UpdateCharactersEvent>().Updates;
    ASSERT_EQ(deltas.size(), 1);
    // The strike adds 2 + 16 to the 1 + 256 that a change of experience alone gives below. One
    // delta holds the sum of both gains, 10 + 20, and the health after the strike, for current and
    // maximum alike.
    EXPECT_EQ(static_cast<int>(deltas[0].Mask), 1 + 2 + 16 + 256);
    EXPECT_EQ(deltas[0].Experience, 30);
    EXPECT_EQ(deltas[0].CurrentHealth, 2);
    EXPECT_EQ(deltas[0].MaxHealth, 2);

    // Zero is also what a fresh delta holds.
    Send(kAnn, AddExperienceEvent(ram, -30));
    Advance(kBroadcastPeriod);
    deltas = SentOnce<UpdateCharactersEvent>().Updates;
    // Experience is back at 30 - 30 = 0, so the mask is what tells a real drop to zero from a
    // field that was not touched.
    EXPECT_EQ(static_cast<int>(deltas.at(0).Mask), 1 + 256);
}

}  // namespace
}  // namespace Shared::Gameplay
