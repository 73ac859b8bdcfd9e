/*
 * Plays a single battle against a room inside the client, with no network, and checks how messages
 * and requests travel through it. Events and requests are queued and answered when the room is
 * pumped, which happens as Advance moves the manual clock frame by frame. The constructor loads
 * the catalogue and then joins as Ann, so every test starts inside a running battle. Handlers
 * belong to the current scene and requests to the current battle, and both end with them.
 */
#include "client/network/backend/client_storage_container.h"
#include "client/network/peer/client_status.h"
#include "shared/model/room/events.h"
#include "shared/model/room/requests.h"
#include "tests/client/network/offline_client.h"
#include "tests/support/small_catalogue.h"

namespace Code::Network {
namespace {

using namespace std::chrono_literals;
using namespace Shared::Data;
using namespace Testing::SmallCatalogue;

class LocalPeerTest : public Testing::OfflineClientTest {
protected:
    LocalPeerTest() {
        // The catalogue has to be in place before the join, because a room with empty storage
        // fails to start.
        Service<ClientStorageContainer>().Initialize(std::make_shared<DataStorage>(Load()));
        Client->Connect(kSingle, "Ann").Result();
    }

    IRoomApi& Room() { return Client->Room(); }

    /// Counts the messages of a class from now on.
    template <class T>
    const int& Count() {
        // A deque keeps its elements in place as it grows, so the references held by handlers and
        // tests stay valid.
        int& count = _counts.emplace_back();
        Room().RegisterEventHandler<T>([&count](const T&) { ++count; });
        return count;
    }

    /// Returns the character's index.
    int Spawn() {
        const Base::CompletionSource<int> spawned;
        // The handler is registered before the event goes out, so the answer cannot be missed. It
        // holds a copy of the completion source, which shares its state with the one awaited
        // below.
        Room().RegisterEventHandler<SpawnedEvent>(
            [spawned](const SpawnedEvent& event) { spawned.TrySetResult(event.Character->Index); }, /*callOnce=*/true);
        Room().SendEvent(PlayerIsReadyToSpawnEvent(kRamKind, false, false));
        return Await(spawned.GetTask());
    }

    Base::Task<PingResponse> Ping(std::int64_t ticks) {
        PingRequest request;
        request.SourceTicks = ticks;
        return Room().SendRequest<PingResponse>(request);
    }

    Base::Task<std::vector<std::int64_t>> PingInTurn(Base::TaskScope& /*scope*/) {
        std::vector<std::int64_t> echoes;
        // Each ping waits for the previous answer. Sent together, they would all complete with the
        // first one.
        for (const int ticks : {1, 2, 3}) echoes.push_back((co_await Ping(ticks)).SourceTicks);
        co_return echoes;
    }

private:
    std::deque<int> _counts;
};

TEST_F(LocalPeerTest, ASingleBattleNeedsNoNetwork) {
    const auto players = Await(Room().SendRequest<GetAllPlayersResponse>(GetAllPlayersRequest())).Records;

    EXPECT_EQ(players.at(0).StringId, "Ann-id");
    EXPECT_EQ(players.at(0).Nickname, "Ann");
    EXPECT_TRUE(Client->Status().IsConnectedToRoom() && Room().RoomId());
    EXPECT_TRUE(Http.Requests.empty() && Udp.CalledPorts.empty());
}

TEST_F(LocalPeerTest, TheBoostersOfAJoinReachTheCharacter) {
    // Joins a second time, since the constructor's join names no boosters.
    Room().Connect(kSingle, "id", "Ann", /*onConnected=*/{}, /*activeBoosterList=*/{1, 2}).Result();

    const auto ram = Await(Room().SendRequest<GetCharacterResponse>(GetCharacterRequest(Spawn()))).Character;

    EXPECT_EQ(ram.value().CurrentHealth, 3 + 2);
    EXPECT_EQ(ram.value().Damage, 10 + 3 * 3);
}

TEST_F(LocalPeerTest, AnAnswerComesWithAPumpAndServesEveryRequestThatWaitedForIt) {
    const auto first = Ping(1);
    const auto second = Ping(2);
    Advance(20ms);
    EXPECT_FALSE(first.IsCompleted()) << "pumps are at least 1/30 s apart";
    Advance(20ms);
    EXPECT_EQ(first.Result().SourceTicks, 1);
    // A response is matched to requests by its type, not by the request that caused it. Both pings
    // wait for a PingResponse, so the first one to arrive completes both with 1.
    EXPECT_EQ(second.Result().SourceTicks, 1);

    Base::TaskScope scope;
    EXPECT_EQ(Await(PingInTurn(scope)), (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(LocalPeerTest, ARefusedRequestFailsAndAnUnansweredOneIsCanceled) {
    const auto refused = Room().SendRequest<TakeSceneObjectResponse>(TakeSceneObjectRequest(kUnknownPickUp, Spawn()));
    EXPECT_EQ(FailureOf(refused), "Response for code 38 fail: Can not find pickUp 99");

    // The room answers a ping with a PingResponse, so a wait for ClaimPerkResponse runs into the
    // time limit. It is still pending at 4980 ms and canceled at 5000 ms.
    const auto unanswered = Room().SendRequest<ClaimPerkResponse>(PingRequest());
    Advance(4980ms);
    EXPECT_FALSE(unanswered.IsCompleted());
    Advance(20ms);
    EXPECT_EQ(unanswered.Status(), Base::TaskStatus::Canceled);
}

TEST_F(LocalPeerTest, AFailingHandlerEndsThePumpAndTheRestWaitsForTheNext) {
    // Responses also reach event handlers, so this one throws in the middle of the pump, ahead of
    // the ping's answer.
    Room().RegisterEventHandler<GetGameServerTimeResponse>([](const auto&) { throw Base::Error("Oops"); });
    Room().SendRequest<GetGameServerTimeResponse>(GetGameServerTimeRequest());
    const auto behind = Ping(1);

    Advance(40ms);
    EXPECT_TRUE(Log.Contains("Process messages error: ClientOnPackageReceived error: processing message 21"));
    EXPECT_FALSE(behind.IsCompleted());
    // The message that failed is not retried; the next pump goes on with the one behind it.
    Advance(40ms);
    EXPECT_TRUE(behind.IsCompleted());
}

TEST_F(LocalPeerTest, AfterLeavingTheRoomNeitherActsNorListens) {
    const int ram = Spawn();
    const int& attacks = Count<AttackEvent>();
    const int& endings = Count<EndAttackEvent>();
    Room().SendEvent(AttackEvent(ram, kSheep, false, 0, 0, 2));

    Room().Disconnect();
    Room().SendEvent(AttackEvent(ram, kQueen, false, 0, 0, 2));
    // Ten seconds leave ample time for the second attack, or for the end of the first, to arrive
    // if the room were still listening.
    Advance(10s);

    EXPECT_EQ(attacks, 1) << "what was queued before still arrives";
    EXPECT_EQ(endings, 0);
    // Leaving the room does not change the client's status, and each further Disconnect is
    // reported again.
    EXPECT_TRUE(Client->Status().IsConnectedToRoom());
    EXPECT_EQ(*Client->Disconnects, 1);
    Room().Disconnect();
    EXPECT_EQ(*Client->Disconnects, 2);
}

TEST_F(LocalPeerTest, AHandlerMayBeginTheNextBattle) {
    const auto firstRoom = Room().RoomId();
    // The new battle begins inside the pump that delivers the old battle's event, so that pump
    // must cope with its room being replaced.
    Room().RegisterEventHandler<SpawnedEvent>([this](const auto&) { Client->Connect(kSingle, "Bob").Result(); });
    Room().SendEvent(PlayerIsReadyToSpawnEvent(kRamKind, false, false));
    const auto orphan = Room().SendRequest<ClaimPerkResponse>(PingRequest());
    Advance(40ms);

    // Only 40 ms have passed, so the new battle canceled this request, not the 5 s limit.
    EXPECT_EQ(orphan.Status(), Base::TaskStatus::Canceled);
    EXPECT_NE(Room().RoomId(), firstRoom);
    EXPECT_EQ(Await(Room().SendRequest<GetAllPlayersResponse>(GetAllPlayersRequest())).Records.at(0).Nickname, "Bob");
    EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(LocalPeerTest, HandlersEndWithTheSceneThatRegisteredThem) {
    const int& spawns = Count<SpawnedEvent>();
    Client->ReplaceScene();

    // Spawn registers its own handler after the scene was replaced, so it still completes while
    // the older count stays at 0.
    Spawn();

    EXPECT_EQ(spawns, 0);
}

TEST_F(LocalPeerTest, ARoomThatCannotStartFailsTheConnect) {
    Service<ClientStorageContainer>().Initialize(std::make_shared<DataStorage>());

    EXPECT_THROW(Client->Connect(kSingle, "Ann").Result(), Base::Error);
    // The failed join also ends the constructor's battle, which was connected until then.
    EXPECT_FALSE(Client->Status().IsConnectedToRoom());
}

}  // namespace
}  // namespace Code::Network
