/*
 * Checks that room messages fit the batches in which a client's sender queues them for a peer. One
 * test hands the sender a snapshot that is too long and expects an error that names it, with
 * nothing queued. The other runs a full room on the shipped tables and passes the messages it
 * emits through the same kind of sender, then asks for the big snapshots and expects an empty
 * error log.
 */
#include "base/manual_time.h"
#include "client/network/batching/bundle.h"
#include "client/network/batching/packet_queue.h"
#include "client/network/batching/velmor_sender.h"
#include "shared/model/json/model_json.h"
#include "shared/model/room/requests.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"
#include "tests/support/recording_logger.h"
#include "tests/support/room_host.h"
#include "tests/support/room_view.h"
#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

struct CountingPeer final : IPeerSender {
    void Send(const IPacketInfo& /*packet*/) override { ++Packets; }
    int Mtu() const override { return 0; }

    int Packets = 0;
};

/// A room's messages on their way to one peer, as a client's sender batches them.
struct FullRoomTest : testing::Test {
    Base::ManualTime Time;
    RecordingLogger Logger;
    // Members are built in the order they are declared, so the logger has to stand before the
    // factory that takes it, and the factory and Config before the batch sender.
    TaskSchedulerFactory Schedulers{Logger};
    const ClientPacketSenderConfig Config{300, 20, 64};
    PacketBatchSender Batches{Schedulers, Config};
    BinarySerializer Serializer;
    const std::shared_ptr<CountingPeer> Peer = std::make_shared<CountingPeer>();
};

TEST_F(FullRoomTest, ASnapshotTooLongForABatchIsNamedAndQueuesNothing) {
    Batches.Start(false);
    // The 70000 letters make a message of 70006 bytes, the length that the expected error quotes.
    const Shared::Data::GetAllPlayersResponse huge(std::string(70000, 'x'));

    const std::string error = ErrorOf([&] {
        VelmorSender(Serializer, Batches, Config).Send(BundleMessageWrapper(huge), {.IsReliable = true}, Peer);
    });
    // Lets scheduled work run, so that the zero packets below can't merely mean that no tick has
    // come yet.
    Time.Advance();

    EXPECT_TRUE(error.ends_with("GetAllPlayersResponse> of 70006 bytes doesn't fit a batch, so nobody gets it"))
        << error;
    EXPECT_EQ(Peer->Packets, 0);
    // A refused message must not leave an entry for its peer behind either.
    EXPECT_EQ(Batches.GetKnownPeersCount(), 0);
}

TEST_F(FullRoomTest, EverySnapshotOfAFullRoomOfTheGamesOwnDataFitsABatch) {
    using namespace Shared::Data;
    namespace Join = Shared::Gameplay::JoinProperty;
    DataStorage tables = StorageJson::LoadShipped();
    tables.FillRelatedEntities();
    // Has to be read before the tables are moved into the storage on the next line.
    const int seats = StorageHelpers::GetParameterValue<int>(tables, GlobalParameterNames::MaxPlayers);
    FixedStorageContainer storage(std::move(tables));
    VelmorSender sender(Serializer, Batches, Config);
    std::map<std::uint8_t, int> longest;
    RoomHost room(Logger, storage, [&](const MessageBase& message, const Audience&) {
        // If Send throws, the line after it is skipped, so a code gets a key in the map only when
        // at least one of its messages was accepted.
        const int length = sender.Send(BundleMessageWrapper(message), message.GetDeliveryOptions(), Peer);
        longest[message.OperationCode] = std::max(longest[message.OperationCode], length);
    });
    const auto enter = [&](int client) {
        // The longest nickname that a player may take, in three-byte letters, and a profile id as long as the game's.
        std::string nickname;
        // Twenty letters of three bytes each make a nickname of 60 bytes.
        for (int letter = 0; letter < 20; ++letter) nickname += "\u9f8d";
        room.Bridge().ProcessNewPlayer(SessionOf(client), {{Join::BackendId, client},
                                                           {Join::BoostersList, ""},
                                                           {Join::PlayerId, Base::Guid::NewGuid().ToString()},
                                                           {Join::Nickname, nickname}});
        room.Receive(client, PlayerIsReadyToSpawnEvent(1, false, false));
    };
    room.Start(/*gameParametersId=*/1);

    // Those who came and went leave the longest list of the dead.
    for (int client = 100; client < 120; ++client) {
        enter(client);
        room.Leave(client);
    }
    for (int client = 0; client < seats; ++client) enter(client);
    Time.Advance(10s);
    RoomView::RequestSnapshots([&](const MessageBase& request) { room.Receive(0, request); });

    EXPECT_EQ(Logger.TakeErrors(), "");
    // An empty error log would also follow if no snapshot had been sent, so the test makes sure
    // that the four kinds did go through the sender.
    for (const std::uint8_t snapshot :
         {BundleOperationCode::GetAllPlayersResponse, BundleOperationCode::GetAllLiveCharactersResponse,
          BundleOperationCode::GetAllDeadCharactersResponse, BundleOperationCode::GetAllSceneObjectsResponse}) {
        EXPECT_TRUE(longest.contains(snapshot)) << int{snapshot};
    }
}

}  // namespace
}  // namespace Velmor
