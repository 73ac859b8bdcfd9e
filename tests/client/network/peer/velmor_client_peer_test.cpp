/*
 * Plays the servers to a client peer over a scripted link with manual time, from joining and
 * refusals to losses, requests, pings and destruction. A test starts an operation, feeds in the
 * server's messages as hex, then looks at the sent messages, the task and one string that gathers
 * status numbers and disconnect events in the order they came. The peer dispatches when the test
 * asks it to, so the fixture's pump lets it receive, dispatches, and then gives it time to act and
 * send. Expected errors must be taken from the logger within the test, or the teardown fails.
 */
#include "client/network/peer/velmor_client_peer.h"

#include <thread>

#include "base/log_capture.h"
#include "base/main_thread.h"
#include "framework/messages/session_messages.h"
#include "tests/client/network/peer/peer_fixture.h"

namespace Velmor {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using enum VelmorClientStatus;
using Base::TaskStatus;
using Cause = Platform::UdpDisconnectReason;

// Game messages, on codes that the framework uses too.
struct CountRequest final : Request<CountRequest, 20> {};
// Code 21 is 15 in the hex scripts, where a leading fe marks a game message.
struct CountResponse final : Response<CountResponse, 21> {
    int Count = 0;

    static void Fields(auto& self, auto& field) { field(self.Count); }
};

struct Listener final : IVelmorClientPeerListener {
    void OnStatusChanged(VelmorClientStatus /*prevStatus*/, VelmorClientStatus newStatus) override {
        Heard += fmt::format("{} ", static_cast<int>(newStatus));
        if (WhileHearing) WhileHearing(newStatus);
        // Stored after the hook has run, so a newer status reported during the hook would be
        // overwritten by this older one. One test relies on that to notice such a report.
        Last = newStatus;
    }

    std::string Heard;
    /// Stands for a listener that takes its time.
    std::function<void(VelmorClientStatus)> WhileHearing;
    /// What a listener that keeps the status holds.
    std::optional<VelmorClientStatus> Last;
};

struct VelmorClientPeerTest : PeerFixture {
    // The events write into the same string as the statuses because their relative order matters,
    // as in "game lost 13 ".
    VelmorClientPeerTest() {
        Subscriptions +=
            Peer->OnDisconnectedFromMmServer().Connect([this](auto&) { Statuses->Heard += "matchmaker "; });
        Subscriptions += Peer->OnDisconnectedFromGameServer().Connect([this](auto&) { Statuses->Heard += "game "; });
        Subscriptions += Peer->OnDisconnected().Connect([this](const IDisconnectInfo& info) {
            Statuses->Heard += info.Reason() == VelmorDisconnectReason::PeerLeave ? "left " : "lost ";
        });
    }

    // Dereferences Peer, so neither Pump nor Say may be called once a test has reset it.
    void Pump() override {
        PeerFixture::Pump();
        Peer->ProcessMessages();
        PeerFixture::Pump();
    }
    Base::Task<JoinInfo> JoinRandom(const std::string& address = "farm") {
        // In the request, {1, true} becomes 01 07 01 and {2, false} becomes 02 07 00.
        return Peer->DirectConnectToGameServerToRandomRoom(address, 7, Session, {{1, true}}, {{2, false}});
    }
    Base::Task<JoinInfo> JoinByMatchMaker(const std::string& address = "matchmaker") {
        return Peer->JoinGame(address, 5, Session, {{1, true}}, {});
    }
    void Authorize() {
        Say("07");
        // Expects nothing but the authorization on the current link, so this helper must run
        // before the peer has sent anything else there.
        ExpectSent({"01 55*16"});
        Say("0a 00 00");
    }
    void EnterRoom() {
        const auto joined = JoinRandom();
        Authorize();
        Say("17 00 00 00");
        ASSERT_EQ(joined.Status(), TaskStatus::Succeeded);
        // Drops the traffic and the reports of the join, so that a test sees only its own.
        Link().Sent.clear();
        Heard();
    }
    std::string Heard() { return std::exchange(Statuses->Heard, {}); }
    static std::string FailureOf(const auto& task) {
        return ErrorOf([&] { task.Result(); });
    }

    std::shared_ptr<Listener> Statuses = std::make_shared<Listener>();
    std::shared_ptr<VelmorClientPeer> Peer = VelmorClientPeer::Create(Services(), Statuses, PeerConfig());
    // Declared last and so destroyed first, while the peer and the listener still exist.
    Base::Connections Subscriptions;
};

TEST_F(VelmorClientPeerTest, RandomJoinWaitsForTheGreetingAndEndsInTheServersRoom) {
    const auto joined = JoinRandom();
    Link().Accept();
    Pump();
    // An accepted connection is not enough: the peer sends its authorization only after the
    // server's 07.
    ExpectSent({});

    Authorize();
    ExpectSent({"16 55*16, 01 01 01 07 01, 01 01 02 07 00"});
    // This answer names a room, unlike the one in EnterRoom, and the result has to carry it.
    Say("17 00 00 01 aa*16");

    EXPECT_EQ(joined.Result().RoomId, Room);
    EXPECT_EQ(Heard(), "6 7 8 9 ");
}

TEST_F(VelmorClientPeerTest, KnownRoomIsAskedForByItsIdentifier) {
    const auto joined = Peer->DirectConnectToGameServer("farm", 7, Session, Room, {});
    Authorize();
    ExpectSent({"03 55*16, aa*16, 01 00"});
    // The answer names no room, so the identifier in the result is the one that was asked for.
    Say("04 00 00");

    EXPECT_EQ(joined.Result().RoomId, Room);
}

TEST_F(VelmorClientPeerTest, MatchmakerHandsOverToTheGameServer) {
    const auto joined = JoinByMatchMaker();
    Authorize();
    ExpectSent({"0b 55*16, 01 01 01 07 01, 01 01"});
    // Status 01 is not yet a reason to move, so the peer stays on port 5.
    Say({"13 00 00 00", "0d " + JoinInfoHex("01")});
    EXPECT_EQ(Link().Remote.Port, 5);

    // The second, equal event must not start the handover again. Port 9 comes from the 09 00 in
    // JoinInfoHex, low byte first.
    Say({"0d " + JoinInfoHex("02"), "0d " + JoinInfoHex("02")});
    EXPECT_EQ(Link().Remote.Port, 9);
    Authorize();
    ExpectSent({"03 55*16, aa*16, 01 00"});
    Say("04 00 00");

    EXPECT_EQ(joined.Result().MaxPlayers, 8);
    EXPECT_EQ(Heard(), "1 2 3 4 8 6 7 8 9 ");
}

TEST_F(VelmorClientPeerTest, EachRefusalFailsTheJoinWithItsReasonAndTheNextJoinWorks) {
    const std::string prefix = "Client disconnected: ";
    // Status is where the peer stays after the failure, until Disconnect. The answers 13 01 00 and
    // 13 00 00 02 fail differently: the first as a response, the second as a good response that
    // carries a matchmaking error code.
    const struct {
        bool ByMatchMaker;
        std::vector<std::string> Script;
        std::string Error;
        VelmorClientStatus Status;
    } cases[] = {
        {false, {"07", "0a 05 00"}, prefix + "AuthorizationResponse error: NotAuthorized", AuthorizingGameServer},
        {false, {"07", "0a 00 00", "17 04 00"}, prefix + "JoinRoomResponse error: RequestProcessingError", JoiningRoom},
        {true, {"07", "0a 00 00", "0d " + JoinInfoHex("03")}, "Matchmaking failed", JoiningMatchMaking},
        {true, {"07", "0a 05 00"}, prefix + "AuthorizationResponse error: NotAuthorized", AuthorizingMatchMaking},
        {true,
         {"07", "0a 00 00", "13 01 00"},
         prefix + "EnterMatchMakingResponse error: UnknownOperation",
         JoiningMatchMaking},
        {true,
         {"07", "0a 00 00", "13 00 00 02"},
         prefix + "EnterMatchMakingResponse error code: GeneralError",
         JoiningMatchMaking},
        {true, {"00 00 00 05 00"}, prefix + "NotAuthorized", ErrorReceived},
    };
    // The cases share one peer, so each also shows that the Disconnect after the one before it
    // made a new join possible.
    for (const auto& [byMatchMaker, script, error, status] : cases) {
        const auto joined = byMatchMaker ? JoinByMatchMaker() : JoinRandom();
        for (const std::string& message : script) Say(message);
        EXPECT_EQ(FailureOf(joined), error);
        EXPECT_EQ(Peer->GetStatus(), status) << error;
        Peer->Disconnect();
    }
    EnterRoom();
}

TEST_F(VelmorClientPeerTest, UnknownHostAndUnreadableAnswersFailTheJoin) {
    // A direct join passes on the reason itself, while JoinGame logs it and fails with a general
    // text.
    EXPECT_THROW(JoinRandom("nowhere").Result(), Base::ArgumentError);
    EXPECT_EQ(FailureOf(JoinByMatchMaker("nowhere")), "JoinGame error");
    EXPECT_EQ(Logger->TakeErrors(), "JoinGame error: Unable to retrieve address from specified host name.");

    const auto joined = JoinByMatchMaker();
    Say("0d 00");
    const std::string error = Logger->TakeErrors();
    EXPECT_TRUE(error.starts_with("ClientOnPackageReceived error: processing message 13")) << error;
    EXPECT_EQ(FailureOf(joined), "Client disconnected: " + error);
}

TEST_F(VelmorClientPeerTest, SilenceCancelsTheJoinAfterThirtySecondsAndChangesNothingElse) {
    const auto joined = JoinRandom();
    // Stops one millisecond short of the limit, then reaches it. The cancellation needs no
    // dispatch, only time.
    Time.Advance(29'999ms);
    EXPECT_FALSE(joined.IsCompleted());
    Time.Advance(1ms);

    EXPECT_EQ(joined.Status(), TaskStatus::Canceled);
    EXPECT_EQ(Peer->GetStatus(), ConnectingGameServer);
    EXPECT_FALSE(Link().IsClosed);
}

TEST_F(VelmorClientPeerTest, LossIsReportedAndARequestedDisconnectIsNot) {
    EnterRoom();
    Link().End(Cause::Timeout);
    Pump();
    EXPECT_EQ(Heard(), "game lost 13 ");
    // The listener heard 13, which is Disconnected, but the peer itself settles at Offline.
    EXPECT_EQ(Peer->GetStatus(), Offline);

    Peer->Disconnect();
    EnterRoom();
    Peer->Disconnect();
    Pump();
    // A requested disconnect still fires the general event, but neither the game server's event
    // nor status 13.
    EXPECT_EQ(Heard(), "left ");
    EXPECT_EQ(Peer->GetStatus(), Offline);

    const auto joined = JoinByMatchMaker();
    Link().End(Cause::Rejected);
    Pump();
    EXPECT_EQ(Heard(), "1 matchmaker lost 13 ");
    EXPECT_EQ(FailureOf(joined), "Client disconnected: Velmor.ReliableUdpAdapter.ReliableUdpDisconnectInfo");
}

TEST_F(VelmorClientPeerTest, AnswerThatWasStillQueuedAtALossDoesNotPutThePeerInARoom) {
    const auto joined = JoinRandom();
    Authorize();
    // One message framed by hand: 01 is the count and 04 00 the length of 4 bytes. Say would
    // dispatch it at once, and here the loss has to arrive first.
    Link().Deliver(FromHex("01, 04 00, 17 00 00 00"));
    Link().End(Cause::RemoteClose);
    Pump();

    EXPECT_THROW(joined.Result(), VelmorClientException);
    EXPECT_EQ(Heard(), "6 7 8 game left 13 ");
    EXPECT_EQ(Peer->GetStatus(), Offline);
}

TEST_F(VelmorClientPeerTest, LossThatComesWhileTheListenerHearsOfTheJoinIsHeardAfterIt) {
    const auto joined = JoinRandom();
    Authorize();
    Statuses->WhileHearing = [&](VelmorClientStatus status) {
        if (status != InRoom) return;
        Statuses->WhileHearing = nullptr;
        Link().End(Cause::Timeout);
        // Another thread handles the loss while the listener is still in its call for InRoom, and
        // the listener waits for that thread. If the loss had to wait for the listener to return,
        // both would hang, so its report must be put off without blocking.
        std::jthread([&] { Time.Advance(10ms); }).join();
    };
    Say("17 00 00 00");

    EXPECT_THROW(joined.Result(), VelmorClientException);
    EXPECT_EQ(Heard(), "6 7 8 9 game lost 13 ");
    // This would be InRoom if 13 had been reported during the call for 9.
    EXPECT_EQ(Statuses->Last, Disconnected);
    EXPECT_EQ(Peer->GetStatus(), Offline);
}

TEST_F(VelmorClientPeerTest, AbandonedJoinTakesNoFurtherStep) {
    JoinRandom();
    Say("07");
    Link().Deliver(FromHex("01, 03 00, 0a 00 00"));
    // Lets the authorization arrive, so that the next line can dispatch it. Pump would advance the
    // time again after the dispatch, and the Disconnect has to come before the join can use that
    // time for its next step.
    Time.Advance(10ms);
    Peer->ProcessMessages();
    Peer->Disconnect();
    Pump();
    EXPECT_EQ(Peer->GetStatus(), Offline);

    JoinRandom();
    Peer->Disconnect();
    EnterRoom();
}

TEST_F(VelmorClientPeerTest, JoinThatBeginsInTheLossHandlerIsLeftAlone) {
    EnterRoom();
    std::optional<Base::Task<JoinInfo>> rejoined;
    const auto rejoin = Peer->OnDisconnectedFromGameServer().Connect([&](auto&) {
        // Ends the lost connection, then joins again from within the report of its loss. Whatever
        // the peer still does for that loss must not touch the new join.
        Peer->Disconnect();
        rejoined = JoinRandom();
    });
    Link().End(Cause::Timeout);
    Pump();
    Authorize();
    Say("17 00 00 00");

    EXPECT_EQ(rejoined.value().Status(), TaskStatus::Succeeded);
}

TEST_F(VelmorClientPeerTest, FirstResponseAnswersEveryWaitingRequest) {
    EnterRoom();
    const auto first = Peer->SendRequest<CountResponse>(CountRequest());
    const auto second = Peer->SendRequest<CountResponse>(CountRequest());
    // The first has no fe, so it isn't the game's CountResponse although the code is the same. The
    // second answers both requests and the third finds none waiting, so both results are 2.
    Say({"15 00 00 01 01", "fe 15 00 00 01 02", "fe 15 00 00 01 03"});

    ExpectSent({"fe 14 55*16", "fe 14 55*16"});
    EXPECT_EQ(first.Result().Count, 2);
    EXPECT_EQ(second.Result().Count, 2);
}

Base::Task<int> SumOfTwoAnswers(Base::TaskScope& /*scope*/, IVelmorClientPeer& peer) {
    const CountResponse first = co_await peer.SendRequest<CountResponse>(CountRequest());
    // Sent on the arrival of the first response, which must not answer this request too.
    const CountResponse second = co_await peer.SendRequest<CountResponse>(CountRequest());
    co_return first.Count + second.Count;
}

TEST_F(VelmorClientPeerTest, RequestSentOnAResponseWaitsForItsOwn) {
    EnterRoom();
    Base::TaskScope scope;
    const auto sum = SumOfTwoAnswers(scope, *Peer);
    Say("fe 15 00 00 01 01");
    Say("fe 15 00 00 01 02");

    // 1 + 2. Had the second request taken the first response again, the sum would be 2.
    EXPECT_EQ(sum.Result(), 3);
}

TEST_F(VelmorClientPeerTest, RequestFailsWithItsResponseOrIsCancelledAfterFiveSeconds) {
    EnterRoom();
    const auto refused = Peer->SendRequest<CountResponse>(CountRequest());
    // Error 05 with the text x, which is the byte 78 after its length 01.
    Say("fe 15 05 01 78");
    EXPECT_EQ(FailureOf(refused), "Response for code 21 fail: x");

    const auto unanswered = Peer->SendRequest<CountResponse>(CountRequest());
    Time.Advance(4999ms);
    EXPECT_FALSE(unanswered.IsCompleted());
    Time.Advance(1ms);
    EXPECT_EQ(unanswered.Status(), TaskStatus::Canceled);
    // Unreadable, so a handler that had stayed would log an error.
    Say("fe 15");
}

TEST_F(VelmorClientPeerTest, BadMessagesAreLoggedAndTheirNeighboursStillArrive) {
    EnterRoom();
    std::vector<int> counts;
    Peer->RegisterOperationHandler<CountResponse>([&](const CountResponse& response) {
        if (response.Count == 2) throw Base::Error("oops");
        counts.push_back(response.Count);
    });
    // The packet announces two messages. The first is whole, its 6 bytes given as 06 00; the
    // second claims 9 bytes, but the packet ends there.
    Link().Deliver(FromHex("02, 06 00 fe 15 00 00 01 01, 09 00"));
    // The empty message and the bare fe both lack a code, hence two equal lines in the log. The 3
    // at the end shows that the batch is still read to its end.
    Say({"fe 15 00 00 01 02", "", "fe", "fe 15 00 00 01 03"});

    EXPECT_EQ(counts, (std::vector{1, 3}));
    EXPECT_EQ(Logger->TakeErrors(),
              "ClientOnPackageReceived error: A message runs past the end of its packet\n"
              "ClientOnPackageReceived error: processing message 21 in handler CountResponse oops\n"
              "A message has no operation code\nA message has no operation code");
    EXPECT_EQ(Peer->GetStatus(), InRoom);
}

TEST_F(VelmorClientPeerTest, EventsLeaveInOrderAndAFailedSendIsOnlyLogged) {
    EnterRoom();
    Peer->SendEvent(PingEvent());
    // A double can't be written, so this message is dropped with a log entry, and the event after
    // it still leaves.
    Peer->SendVelmorEvent(GetRoomListRequest({{1, 1.5}}));
    Peer->SendVelmorEvent(DisconnectEvent());
    Pump();

    // Looked at before ExpectSent, which takes the sent messages.
    EXPECT_EQ(Link().Sent.at(0).Delivery, Platform::UdpDelivery::Unreliable);
    ExpectSent({"fe 02", "06"});
    EXPECT_TRUE(Logger->TakeErrors().ends_with("Type double is not supported by Write method"));
}

TEST_F(VelmorClientPeerTest, PingTimesTheConnectionAndDisconnectsOnTheCallersThread) {
    // Gives the ping a thread to return to. Time advances on another thread below, so the
    // disconnect waits until this one is pumped.
    Base::MainThread mainThread;
    const auto ping = Peer->Ping(Route{.MatchMakerAddress = "farm", .MatchMakerPort = 7}, 1000);
    Time.Advance(35ms);
    Link().Accept();
    std::jthread([&] { Time.Advance(100ms); }).join();
    EXPECT_EQ(Heard(), "");

    mainThread.Pump();
    // The accept at 35 ms is noticed at 40. The rest of the 100 ms and the wait for the main
    // thread don't count.
    EXPECT_EQ(ping.Result(), 40);
    EXPECT_EQ(Heard(), "left ");
    EXPECT_TRUE(Link().IsClosed);
}

TEST_F(VelmorClientPeerTest, PingThatFailsCountsAsTheWholeTimeOut) {
    // The ping's errors go to the console and not to Logger, so they need a capture of their own.
    const Base::LogCapture console;
    // An unknown host ends the ping at once, with no time advanced, yet the result is the full
    // 1000.
    EXPECT_EQ(Peer->Ping("nowhere", 7, 1000).Result(), 1000);

    const auto silent = Peer->Ping("farm", 7, 1000);
    Time.Advance(1s);
    EXPECT_EQ(silent.Result(), 1000);
    EXPECT_EQ(console.Errors(), (std::vector<std::string>{"Ping timeout: nowhere", "Ping timeout: farm"}));
    EXPECT_EQ(Heard(), "left left ");
}

TEST_F(VelmorClientPeerTest, DestroyingThePeerClosesItAndCancelsWhatIsPending) {
    const auto joined = JoinRandom();
    const auto response = Peer->SendRequest<CountResponse>(CountRequest());
    Peer.reset();
    // Both tasks are already cancelled when reset returns, without any time passing.
    EXPECT_EQ(joined.Status(), TaskStatus::Canceled);
    EXPECT_EQ(response.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(Link().IsClosed);

    // The peer is a temporary that dies at the end of this statement, so the ping is cancelled
    // before its status is read.
    const auto ping = VelmorClientPeer::Create(Services(), nullptr, PeerConfig())->Ping("farm", 7, 1000);
    EXPECT_EQ(ping.Status(), TaskStatus::Canceled);
    // Goes past the thirty seconds of a join and the five of a request, to show that nothing more
    // is reported for the destroyed peer. Its end isn't reported either: there is no "left".
    Time.Advance(1min);
    EXPECT_EQ(Heard(), "6 ");
}

}  // namespace
}  // namespace Velmor
