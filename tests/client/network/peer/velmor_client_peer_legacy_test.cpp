/*
 * Plays the old servers to a legacy peer and checks what it sends, logs and reports to its
 * callbacks. Messages are written as hex, and a dialect table turns each code into a message
 * class; some tests change the table to hand the peer the wrong class. This peer dispatches as the
 * manual time advances, with no call to process its messages. Reports gather in one string as
 * status numbers, a failed one with its error, so a single comparison checks the order of the
 * steps.
 */
#include "client/network/peer/velmor_client_peer_legacy.h"

#include "framework/messages/session_messages.h"
#include "framework/rooms/room_flow_messages.h"
#include "tests/client/network/peer/peer_fixture.h"

namespace Velmor {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Legacy = VelmorClientPeerLegacy;

/// The dialect of the old servers, whose responses come under their requests' codes.
struct OldDialect final : IMessageDeserializer {
    std::unique_ptr<MessageBase> DeserializeMessage(std::uint16_t code, const ISerializer& serializer,
                                                    ByteSpan bytes) override {
        // A code outside the table throws here, and the peer logs it as a missing key.
        std::unique_ptr<MessageBase> message = Types.At(code).Create();
        serializer.Deserialize(*message, bytes);
        return message;
    }

    // Tests may change this table. The peer shares the object, so a new entry applies to the next
    // message.
    Base::OrderedMap<int, MessageType> Types{{1, MessageType::Of<AuthorizationResponse>()},
                                             {3, MessageType::Of<JoinRoomResponse>()},
                                             {7, MessageType::Of<ConnectedEvent>()},
                                             {8, MessageType::Of<PingResponse>()},
                                             {11, MessageType::Of<EnterMatchMakingResponse>()},
                                             {13, MessageType::Of<JoinInfoEvent>()},
                                             {14, MessageType::Of<GetRoomListResponse>()},
                                             {15, MessageType::Of<DirectJoinResponse>()}};
};

struct LegacyPeerTest : PeerFixture {
    Legacy::StatusCallbackLegacy Record() {
        return [this](const ConnectionStatusLegacy& report, auto&) {
            Heard += fmt::format("{}{} ", static_cast<int>(report.Status), report.IsSuccess ? "" : ":" + report.Error);
        };
    }
    // Serves for the matchmaker and the game server alike: the greeting first, then a successful
    // answer to the authorization.
    void Authorize() {
        Say("07");
        Say("01 00 00");
    }
    void EnterRoom() {
        Peer->JoinGame("matchmaker", 5, 1, Session, {}, {}, Record());
        Authorize();
        // A matchmaking error code, which this peer doesn't read.
        Say("0b 00 00 02");
        // Status 02 sends the peer on to the game server over a new link. The Authorize below
        // therefore plays a second server, and ExpectSent sees none of the matchmaker's traffic.
        Say("0d " + JoinInfoHex("02"));
        Authorize();
        ExpectSent({"01 55*16", "03 00*16, aa*16, 01 00"});
        Say("03 00 00");
    }

    std::shared_ptr<OldDialect> Dialect = std::make_shared<OldDialect>();
    std::shared_ptr<Legacy> Peer = Legacy::Create(Dialect, Services(), {});
    std::string Heard;
};

TEST_F(LegacyPeerTest, JoinsThroughTheMatchmakerAndReportsNoLoss) {
    EnterRoom();
    int losses = 0;
    const auto listening = Peer->OnDisconnectedFromGameServer().Connect([&](auto&) { ++losses; });
    // The loss reaches the event but not the status callback, so the reports still end with the 9
    // of the joined room.
    Link().End(Platform::UdpDisconnectReason::Timeout);
    // Long enough for a ping, which would log that there is no server.
    Time.Advance(10s);

    EXPECT_EQ(Heard, "1 2 3 4 4 8 6 7 8 9 ");
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(Peer->GetStatus(), ClientStatusLegacy::Offline);
}

TEST_F(LegacyPeerTest, InARoomOnePingAtATimeMeasuresTheRoundTrip) {
    EnterRoom();
    EXPECT_EQ(Peer->Rtt(), Legacy::kUnknownRtt);
    // Say moves the time by 60 ms, which is the round trip expected next.
    Say("08 00 00 00*8");
    EXPECT_EQ(Peer->Rtt(), 60);

    Time.Advance(2500ms);
    // Counts from EnterRoom's last look: the ping already answered and one more. That one gets no
    // answer, so no third follows it here, and two seconds later the old measurement is given up.
    EXPECT_EQ(Link().TakeMessages().size(), 2U);
    Time.Advance(2s);
    EXPECT_EQ(Peer->Rtt(), Legacy::kUnknownRtt);

    // Error 04 with a text of length 01, whose only byte, 78, is the x in the log.
    Say("08 04 01 78");
    EXPECT_EQ(Logger->TakeErrors(), "OnPingResponse error: x");
}

TEST_F(LegacyPeerTest, RoomOfTheListIsJoinedThroughTheMatchmaker) {
    std::vector<RoomInfo> rooms;
    Peer->GetGames("matchmaker", 5, 1, Session, {}, {}, [&](const auto& listed) { rooms = listed; });
    Authorize();
    Say("0e 00 00 01 01, 01 00, aa*16, 01 0a, 01 03, 01 00, 00");

    // This overload asks over the connection that GetGames left open, so all three requests show
    // up on one link.
    Peer->JoinGame(rooms.at(0).RoomId, Record());
    Say("0f 04 01 78");
    ExpectSent({"01 55*16", "0e 00*16 01 00", "0f 00*16, aa*16, 01 00, 01 01"});
    EXPECT_EQ(Logger->TakeErrors(), "JoinRoom: Error response x");

    // The refusal leaves the connection usable: the second try succeeds, and the reports go on
    // through 11, 8 and 6.
    Peer->JoinGame(Room, Record());
    Say("0f 00 00 " + JoinInfoHex("02"));
    EXPECT_EQ(Heard, "11:JoinRoom: Error response x 11 8 6 ");
}

TEST_F(LegacyPeerTest, AnswerOfAnotherClassFailsItsStep) {
    Dialect->Types.Set(14, MessageType::Of<PingEvent>());
    Peer->GetGames("matchmaker", 5, 1, Session, {}, {},
                   [&](const auto& rooms) { Heard += fmt::format("{} rooms ", rooms.size()); });
    Authorize();
    Say("0e");
    // The caller isn't left waiting: it still gets an empty list, heard below as "0 rooms".
    EXPECT_EQ(Logger->TakeErrors(), "GetRooms: Error casting GetRoomListResponse");
    Peer->Disconnect();

    // This time the failure goes to the status callback and not to the log, where TearDown would
    // find it.
    Dialect->Types.Set(1, MessageType::Of<PingEvent>());
    Peer->JoinGame("matchmaker", 5, 1, Session, {}, {}, Record());
    Authorize();
    EXPECT_EQ(Heard, "0 rooms 1 2 2:Error casting AuthorizationResponse ");
}

TEST_F(LegacyPeerTest, FailingHandlerOrMessageStopsNoOther) {
    Peer->Connect("farm", 7);
    Peer->RegisterOperationHandler(
        7,
        [&](auto&) {
            // Added during the dispatch of the first 07, so it is first called for the second.
            Peer->RegisterOperationHandler(7, [&](auto&) { Heard += "late "; });
            throw Base::Error("oops");
        },
        true);
    Peer->RegisterOperationHandler(7, [&](auto&) { Heard += "always "; });
    // 63 is 99 in decimal, a code the table lacks. It sits between two good messages of one batch,
    // and both must still be handled.
    Say({"07", "63", "07"});

    EXPECT_EQ(Heard, "always always late ");
    EXPECT_EQ(Logger->TakeErrors(),
              "ClientOnPackageReceived error: processing message 7 in handler Velmor::ConnectedEvent oops\n"
              "ClientOnPackageReceived error: The given key was not present");
}

TEST_F(LegacyPeerTest, ReachabilityIsAnsweredOnce) {
    const auto record = [&](bool reached) { Heard += reached ? "yes " : "no "; };
    Peer->PingConnect("farm", 7, record, 1000);
    Say("07");
    EXPECT_TRUE(Link().IsClosed);

    Peer->PingConnect("farm", 7, record, 1000);
    Time.Advance(1s);
    // The greeting comes after the 1000 ms have run out. It brings no second answer, and the link
    // stays open, unlike after a "yes".
    Say("07");
    EXPECT_FALSE(Link().IsClosed);
    EXPECT_EQ(Heard, "yes no ");
}

}  // namespace
}  // namespace Velmor
