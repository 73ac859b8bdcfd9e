/*
 * Plays whole battles over loopback between a server in the test's process and one or two clients,
 * then checks what each side saw. Enter takes a player from joining to a spawned ram, and Play
 * drives that ram through a move, a kill and a pick-up while a witness's view is checked.
 * PlayTogether and PlayAlone combine the two for the different ways to connect, and the remaining
 * tests flood the server or end connections at awkward moments. Each test starts the server before
 * it adds players, and waits with Until or Await before it reads anything that arrives from the
 * network.
 */
#include <numeric>

#include "client/network/room/app_client_peer_factory.h"
#include "tests/tools/dev-server/loopback_fixture.h"

namespace DevServer {
namespace {

using namespace std::chrono_literals;
using namespace Code::Network;
using namespace Shared::Data;
using namespace Testing::SmallCatalogue;
using Testing::LoopbackPlayer;

// PlayTogether and the reliability test give these faults to the server and to the clients alike,
// so both directions suffer. The fixed seed keeps the faults from being drawn anew for each run.
constexpr Platform::NetworkFaults kBadNetwork{.Seed = 7, .LossRate = 0.25f, .DuplicateRate = 0.1f, .MaxDelay = 20ms};

class BattleTest : public Testing::LoopbackTest {
protected:
    /// Joins, fetches the room and spawns. Returns the character's index.
    int Enter(LoopbackPlayer& player, int gameParametersId = kOnline) {
        Join(player, gameParametersId);
        // Listening starts before the requests below, so that events arriving between their
        // answers are also kept in Heard and View.
        player
            .Listen<SpawnedEvent, TransformSyncEvent, AttackEvent, EndAttackEvent, ItemPickedUpEvent, UpdatePlayerEvent,
                    UpdateCharactersEvent, UpdateDeadCharacterEvent, UpdateSceneObjectEvent, GetAllPlayersResponse,
                    GetAllLiveCharactersResponse, GetAllDeadCharactersResponse, GetAllSceneObjectsResponse>();
        IRoomApi& room = player.Client.Room();
        Await(room.SendRequest<GetAllPlayersResponse>(GetAllPlayersRequest()));
        Await(room.SendRequest<GetAllLiveCharactersResponse>(GetAllLiveCharactersRequest()));
        Await(room.SendRequest<GetAllDeadCharactersResponse>(GetAllDeadCharactersRequest()));
        Await(room.SendRequest<GetAllSceneObjectsResponse>(GetAllSceneObjectsRequest()));
        Await(room.SendRequest<GetGameServerTimeResponse>(GetGameServerTimeRequest()));

        room.SendEvent(PlayerIsReadyToSpawnEvent(kRamKind, false, false));
        // The first spawn heard is taken for the player's own, and the next check proves it by the
        // player's id. The lookup throws if the view doesn't hold that player yet.
        Until([&] { return !player.Heard<SpawnedEvent>().empty(); });
        const SpawnedEvent spawned = player.Heard<SpawnedEvent>().front();
        EXPECT_EQ(player.View.Players.at(spawned.PlayerIndex).StringId, player.Name + "-id");
        return spawned.Character->Index;
    }

    /// Moves, attacks a sheep and takes a heart, which `witness` must see: the player, or another.
    void Play(LoopbackPlayer& player, int ram, LoopbackPlayer& witness) {
        IRoomApi& room = player.Client.Room();
        // Positions are unreliable, so a client repeats them.
        const TransformSyncEvent step({TransformData(ram, {{ZararoType::Captain, {Position(3, 0, 4), 90}}})});
        const auto isThere = [ram](const TransformData& seen) {
            return seen.CharacterIndex == ram && Position(3, 0, 4).Equals(*CaptainPosition(seen.RidiverTransforms));
        };
        // The step is sent again on each poll, because one lost copy would otherwise leave the
        // witness waiting in vain.
        Until([&] {
            room.SendEvent(step);
            // The sender never hears its own positions, so a player that is its own witness asks
            // the server for them instead.
            if (&witness == &player)
                return std::ranges::any_of(
                    Await(room.SendRequest<GetTransformsResponse>(GetTransformsRequest())).Transforms, isThere);
            return std::ranges::any_of(witness.Heard<TransformSyncEvent>(),
                                       [&](const auto& sync) { return isThere(sync.Transforms.at(0)); });
        });

        // Unlike the positions, the attack is sent once, so the counts below show a doubled
        // message as well as a lost one. They are read as soon as the death is in view, and so
        // rely on both attack events arriving no later than it.
        room.SendEvent(AttackEvent(ram, kSheep, false, 3, 4, 0.2f));
        Until([&] { return witness.View.Dead.contains(kSheep); });
        EXPECT_EQ(witness.Heard<AttackEvent>().size(), 1);
        EXPECT_EQ(witness.Heard<EndAttackEvent>().size(), 1);
        EXPECT_EQ(witness.View.Dead.at(kSheep).KillerCharacterIndex, ram);

        ASSERT_TRUE(witness.View.Objects.contains(kHeart));
        Await(room.SendRequest<TakeSceneObjectResponse>(TakeSceneObjectRequest(kHeart, ram)));
        // The answer goes to the player that took the heart, while the witness may be another
        // client, which learns of it separately. Hence the wait.
        Until([&] { return !witness.View.Objects.contains(kHeart); });
        EXPECT_EQ(witness.Heard<ItemPickedUpEvent>().size(), 1);
    }

    void PlayTogether(const Platform::NetworkFaults& faults) {
        StartServer({.Faults = faults});
        LoopbackPlayer& ann = AddPlayer("Ann", ConnectType::Cluster, {.Faults = faults});
        LoopbackPlayer& bob = AddPlayer("Bob", ConnectType::Cluster, {.Faults = faults});
        const int annsRam = Enter(ann);
        const int bobsRam = Enter(bob);
        // In different rooms neither client would ever see the other, and the waits below could
        // only fail.
        ASSERT_EQ(ann.Client.Room().RoomId(), bob.Client.Room().RoomId());
        Until([&] { return ann.View.Live.contains(bobsRam) && bob.View.Live.contains(annsRam); });

        Play(ann, annsRam, bob);
        EXPECT_TRUE(ann.Heard<TransformSyncEvent>().empty()) << "positions go to the others only";

        ann.Client.Room().Disconnect();
        // Read without a wait: when Disconnect returns, the loss has already been reported once,
        // while the status still says connected.
        EXPECT_EQ(*ann.Client.Disconnects, 1);
        EXPECT_TRUE(ann.Client.Status().IsConnectedToRoom());
        Until([&] { return bob.View.Dead.contains(annsRam) && bob.View.Players.size() == 1; });
        EXPECT_EQ(bob.View.Dead.at(annsRam).Reason, DeadReason::Disconnect);
        // The queen passes to the player who stays. That update may come after the death and the
        // shorter player list, so it has a wait of its own.
        Until([&] { return bob.View.Live.at(kQueen).OwningPlayerIndex == bob.View.Live.at(bobsRam).PlayerIndex; });
        EXPECT_EQ(*bob.Client.Disconnects, 0);
    }

    void PlayAlone(ConnectType connectType, int gameParametersId) {
        StartServer();
        LoopbackPlayer& ann = AddPlayer("Ann", connectType);
        // The player is its own witness. Enter runs first, as its result is an argument of Play.
        Play(ann, Enter(ann, gameParametersId), ann);

        // The single-player parameters are played inside the client, so the server must not have
        // opened a room for them.
        EXPECT_EQ(Server->RoomCount(), gameParametersId == kSingle ? 0 : 1);
        EXPECT_EQ(ann.Client.Room().RoomId().has_value(), connectType != ConnectType::DebugServer);
        EXPECT_EQ(Log.Errors(), std::vector<std::string>());
    }
};

TEST_F(BattleTest, TwoClientsMeetPlayAndPart) {
    PlayTogether({});
    // Errors are checked here rather than in PlayTogether, which also runs with faults.
    EXPECT_EQ(Log.Errors(), std::vector<std::string>());
}

TEST_F(BattleTest, TwoClientsMeetPlayAndPartOnABadNetwork) {
    PlayTogether(kBadNetwork);
}

TEST_F(BattleTest, AStandaloneClientPlays) {
    PlayAlone(ConnectType::Standalone, kOnline);
}

TEST_F(BattleTest, ADebugClientPlaysInTheRoomThatItCreated) {
    PlayAlone(ConnectType::DebugServer, kOnline);
}

TEST_F(BattleTest, TheInProcessPeerPlaysTheSameScript) {
    PlayAlone(ConnectType::Cluster, kSingle);
}

// Sends the numbers 0 to 999 and compares the echoes as a whole list. A lost ping would leave 999
// entries, a doubled one 1001, and a swap would break the order.
TEST_F(BattleTest, ABadNetworkNeitherLosesNorDoublesAReliableMessage) {
    StartServer({.Faults = kBadNetwork});
    LoopbackPlayer& ann = AddPlayer("Ann", ConnectType::Standalone, {.Faults = kBadNetwork});
    Join(ann);
    std::vector<std::int64_t> sent(1000);
    std::iota(sent.begin(), sent.end(), 0);
    std::vector<std::int64_t> echoed;
    ann.Client.Room().RegisterEventHandler<PingResponse>(
        [&](const PingResponse& response) { echoed.push_back(response.SourceTicks); });

    for (const std::int64_t ticks : sent) {
        PingRequest request;
        request.SourceTicks = ticks;
        ann.Client.Room().SendRequest<PingResponse>(request);
    }
    // This request is sent last and reliable messages keep their order, so once it is answered all
    // the echoes are in and need no further wait.
    Await(ann.Client.Room().SendRequest<GetGameServerTimeResponse>(GetGameServerTimeRequest()));

    EXPECT_EQ(echoed, sent);
}

TEST_F(BattleTest, AClientThatFloodsSpawnsHasOneRamAndSpoilsNoNewcomersStart) {
    StartServer();
    LoopbackPlayer& hostile = AddPlayer("Mallory");
    Enter(hostile);
    IRoomApi& room = hostile.Client.Room();
    for (int again = 0; again < 3000; ++again) room.SendEvent(PlayerIsReadyToSpawnEvent(kRamKind, false, false));
    // A client's reliable messages are handled in the order sent, so this answer comes after the flood.
    const auto live = Await(room.SendRequest<GetAllLiveCharactersResponse>(GetAllLiveCharactersRequest())).Records;
    // Only characters with a player index count, which leaves out those that belong to no player.
    EXPECT_EQ(std::ranges::count_if(live, [](const auto& character) { return character.PlayerIndex.has_value(); }), 1);

    const auto enterInTime = [this](LoopbackPlayer& newcomer) {
        const auto start = std::chrono::steady_clock::now();
        Enter(newcomer);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << newcomer.Name;
    };
    // Ann enters while the flooder is still in the room, and Bob after it has left, so both
    // situations are held to the time limit.
    LoopbackPlayer& ann = AddPlayer("Ann");
    enterInTime(ann);
    room.Disconnect();
    Until([&] { return ann.View.Players.size() == 1; });
    enterInTime(AddPlayer("Bob"));
}

TEST_F(BattleTest, WhatAClientMakesTheRulesRefuseIsSummarisedWhateverNumbersItNames) {
    StartServer();
    LoopbackPlayer& hostile = AddPlayer("Mallory");
    const int ram = Enter(hostile);
    IRoomApi& room = hostile.Client.Room();
    // Each of the 5000 attacks names a different target, so no two refusals have the same text and
    // a summary that relied on equal lines would not catch them.
    for (int target = 1000; target < 6000; ++target) room.SendEvent(AttackEvent(ram, target, false, 0, 0, 2));
    Await(room.SendRequest<GetAllLiveCharactersResponse>(GetAllLiveCharactersRequest()));

    const auto written = [this] { return Log.Count("ProcessAttackEvent: can not find target character"); };
    // Ten a second: the flood may span a few seconds under the sanitizers.
    Until([&] { return Log.Contains("more in 00:00:01") || written() >= 100; });
    // Until also stops at 100 lines, so a missing limit fails here at once instead of running into
    // a timeout.
    EXPECT_LT(written(), 100);
    EXPECT_GE(Log.Count("[DevServer] The room's lines for 127.0.0.1:"), 1);
}

// Mostly for the sanitizers: peers end in every way while a timer thread sends through them, as the battle's does.
TEST_F(BattleTest, PeersComeAndGoInsideHandlersWhileAnotherThreadSends) {
    StartServer();
    LoopbackPlayer& ann = AddPlayer("Ann", ConnectType::Standalone);
    Join(ann);
    IRoomApi& room = ann.Client.Room();
    auto& peers = ann.Client.Service<IAppClientPeerFactory>();
    // Rounds take these in turn by round % 3, while round % 2 picks the online or the
    // single-player game. The 18 rounds thus run each of the six pairs three times.
    const std::function<void()> endings[] = {[&] { room.Disconnect(); }, [&] { peers.Destroy(); },
                                             [&] { ann.Client.Connect(kOnline, "Abandoned"); }};
    {
        const std::jthread sender([&room](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                // An exception that left the thread's function would end the process, and sends go
                // on here while peers are being torn down.
                Base::Log::Guarded("the sender", [&] { room.SendEvent(HeatBeatEvent()); });
                std::this_thread::sleep_for(1ms);
            }
        });
        for (std::size_t round = 0; round < 18; ++round) {
            Await(ann.Client.Connect(round % 2 == 0 ? kOnline : kSingle, "Ann"));
            const Base::CompletionSource<> ended;
            room.RegisterEventHandler<SpawnedEvent>(
                [&, ended, round](const SpawnedEvent&) {
                    // The peer is ended from within its own event handler, while the call that
                    // delivers the event is still on the stack.
                    endings[round % std::size(endings)]();
                    ended.TrySetResult();
                },
                /*callOnce=*/true);
            room.SendEvent(PlayerIsReadyToSpawnEvent(kRamKind, false, false));
            room.SendRequest<GetAllPlayersResponse>(GetAllPlayersRequest());
            Await(ended.GetTask());
        }
    }

    // The sender has been joined at the end of the block above. Round 17 ended with 17 % 3 = 2, a
    // new Connect that nobody awaits, and this ends that one too.
    peers.Destroy();
    Until([&] { return Server->ConnectionCount() == 0; });
    EXPECT_FALSE(Log.Contains("Connection lost"));
}

}  // namespace
}  // namespace DevServer
