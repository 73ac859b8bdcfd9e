/*
 * Runs client peers against a small server over real UDP sockets on loopback, with packet loss,
 * concurrent threads and destruction at awkward moments. One polling loop moves the server and,
 * unless the peer dispatches by itself, the peer's messages, until a condition holds. The server
 * greets a client, authorizes it, lets it join and returns its game messages unchanged, so a test
 * can send itself an event to get its own handler called.
 */
#include <numeric>
#include <thread>

#include "base/main_thread.h"
#include "client/network/batching/bundle.h"
#include "client/network/peer/velmor_client_peer.h"
#include "framework/messages/session_messages.h"
#include "platform/net/udp_transport.h"
#include "tests/support/poll_until.h"
#include "tests/support/recording_logger.h"
#include "tests/support/scripted_transport.h"
#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Platform::UdpSettings;

struct NumberEvent final : Event<NumberEvent, 1> {
    int Number = 0;

    NumberEvent() = default;
    explicit NumberEvent(int number) : Number(number) {}

    static void Fields(auto& self, auto& field) { field(self.Number); }
};

/// Lets everyone into a room, and sends each game message back. It runs on the test's thread.
class EchoServer {
public:
    explicit EchoServer(const UdpSettings& settings = {}) : _transport(settings) {
        // Accepting a client only notes it down. The greeting waits until the socket's own Tick
        // has returned.
        _socket.AddEventCallbacks(
            std::bind_front(&EchoServer::OnPacket, this),
            [this](const EndPoint& client) {
                _newcomer = _toGreet.emplace_back(client);
                return true;
            },
            [this](const EndPoint&, const IDisconnectInfo& info) { Goodbyes += Hex(info.Payload()); });
        _socket.Listen(0);
    }

    void Tick() {
        _socket.Tick();
        // The list is emptied before the loop, so a newcomer is greeted once.
        for (const EndPoint& client : std::exchange(_toGreet, {})) Send(client, FromHex("07"));
    }
    void KickNewcomer() { _socket.DisconnectPeer(_newcomer); }
    std::uint16_t Port() const { return _socket.LocalPort(); }

    std::string Goodbyes;

private:
    void OnPacket(const EndPoint& client, const DataPacket& packet) {
        for (BatchReader reader(*packet.Buffer, 0); const auto place = reader.Next();) {
            const ByteSpan message = Slice(*packet.Buffer, place->Offset, place->Length);
            if (message[0] == VelmorOperationCode::Authorization && _socket.AdmitPeer(client))
                Send(client, FromHex("0a 00 00"));
            if (message[0] == VelmorOperationCode::JoinRandomRoom) Send(client, FromHex("17 00 00 00"));
            if (message[0] == VelmorOperationCode::Bundle) Send(client, message);
        }
    }
    void Send(const EndPoint& client, ByteSpan message) {
        const PacketInfo batch({.IsReliable = true}, message, {}, 300);
        _socket.Send(client, batch.Data(), batch.Options());
    }

    RecordingLogger _logger;
    Platform::UdpTransport _transport;
    ReliableUdpSock _socket{_logger, _transport};
    std::vector<EndPoint> _toGreet;
    EndPoint _newcomer;
};

/// Peers on loopback sockets, the real clock and the real thread pool.
struct RealSocketsTest : testing::Test {
    void MakePeer(const UdpSettings& settings = {}, bool dispatchesItself = false) {
        Peer = VelmorClientPeer::Create(
            {Logger, std::make_shared<TaskSchedulerFactory>(*Logger), std::make_shared<BinarySerializer>(), nullptr,
             std::make_shared<Platform::UdpTransport>(settings)},
            nullptr, PeerConfig(dispatchesItself));
        // A peer that dispatches by itself is left out, so that RunUntil doesn't dispatch for it
        // as well. The pointer is weak, or the tests that drop the last pointer would never see
        // the peer go.
        Pumped = dispatchesItself ? nullptr : Peer;
    }
    Base::Task<JoinInfo> StartJoin() {
        return Peer->DirectConnectToGameServerToRandomRoom("127.0.0.1", Server->Port(), Base::Guid::NewGuid(), {}, {});
    }
    void Join() {
        const auto joined = StartJoin();
        ASSERT_TRUE(RunUntil([&] { return joined.IsCompleted(); }));
        // Rethrows the error of a failed join, which the test with the wrong key relies on.
        joined.Result();
    }
    bool RunUntil(const std::function<bool()>& isDone) {
        return PollUntil([&] {
            Server->Tick();
            // The locked pointer keeps the peer alive until ProcessMessages has returned, even if
            // a handler drops the last other one.
            if (const auto peer = Pumped.lock()) peer->ProcessMessages();
            MainThread.Pump();
            return isDone();
        });
    }

    static constexpr int kRounds = 8;

    Base::MainThread MainThread;
    std::shared_ptr<RecordingLogger> Logger = std::make_shared<RecordingLogger>();
    std::optional<EchoServer> Server{std::in_place};
    std::shared_ptr<VelmorClientPeer> Peer;
    std::weak_ptr<VelmorClientPeer> Pumped;
};

TEST_F(RealSocketsTest, WithAQuarterLostEveryReliableMessageArrivesOnce) {
    const UdpSettings bad{.Faults = {.Seed = 7, .LossRate = 0.25f, .DuplicateRate = 0.1f, .MaxDelay = 10ms}};
    // Replaces the fixture's server before the peer is made, so that both ends lose, repeat and
    // delay packets. The join then reads the new server's port.
    Server.emplace(bad);
    MakePeer(bad);
    Join();
    std::vector<int> sent(500);
    std::iota(sent.begin(), sent.end(), 0);
    std::vector<int> echoed;
    Peer->RegisterOperationHandler<NumberEvent>([&](const NumberEvent& echo) { echoed.push_back(echo.Number); });

    for (const int number : sent) Peer->SendEvent(NumberEvent(number));
    ASSERT_TRUE(RunUntil([&] { return echoed.size() >= sent.size(); }));

    // Compares the order too: 0 to 499 must come back as they were sent, with no gap or repeat
    // among them.
    EXPECT_EQ(echoed, sent);
    EXPECT_EQ(Logger->TakeErrors(), "");
}

TEST_F(RealSocketsTest, WrongKeyFailsTheJoin) {
    MakePeer({.ConnectionKey = "not-the-servers-key!"});
    EXPECT_THROW(Join(), VelmorClientException);
}

TEST_F(RealSocketsTest, BytesOfADisconnectReachTheServerEvenFromInsideAHandler) {
    TaskSchedulerFactory schedulers(*Logger);
    // This bare peer isn't in Pumped, so RunUntil moves only the server and the main thread. The
    // server's greeting is the package that sets off the handler below.
    ClientPeer peer(*Logger, schedulers, std::make_shared<Platform::UdpTransport>(), 300, 20);
    const auto leave = peer.OnPackageAvailable().Connect([&] { peer.Disconnect(FromHex("be ef")); });
    peer.Connect("127.0.0.1", Server->Port());

    EXPECT_TRUE(RunUntil([&] { return Server->Goodbyes == "be ef"; }));
}

TEST_F(RealSocketsTest, OnePeerRejoinsAfterEveryKindOfEndWhileAnotherThreadSends) {
    MakePeer();
    // Sends through every connect, join and loss of the loop below. The thread is stopped and
    // joined when the test returns, also after a failed assertion, while the fixture's peer still
    // exists.
    const std::jthread sender([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Peer->SendEvent(PingEvent());
            Peer->GetRtt();
            std::this_thread::sleep_for(1ms);
        }
    });
    const auto isOffline = [&] { return Peer->GetStatus() == VelmorClientStatus::Offline; };
    // The handler takes a raw pointer, since a shared one stored in the peer's own event would
    // keep the peer alive.
    const auto leaveOnLoss =
        Peer->OnDisconnectedFromGameServer().Connect([peer = Peer.get()](auto&) { peer->Disconnect(); });

    for (int round = 0; round < kRounds; ++round) {
        Join();
        if (round % 2 == 0) {
            Server->KickNewcomer();
        } else {
            // Disconnects from inside the dispatch of the echo. It is registered for one call, so
            // once it has run it doesn't carry over to a later round.
            Peer->RegisterOperationHandler<NumberEvent>([&](auto&) { Peer->Disconnect(); }, true);
            Peer->SendEvent(NumberEvent());
        }
        ASSERT_TRUE(RunUntil(isOffline)) << "round " << round;
        // Waits for the socket's thread to finish reporting.
        Peer->Disconnect();
    }
}

TEST_F(RealSocketsTest, PeersCanBeDestroyedAtEveryStepOfAJoin) {
    for (int round = 0; round < 2 * kRounds; ++round) {
        MakePeer({}, /*dispatchesItself=*/round >= kRounds);
        const auto joined = StartJoin();
        // Moves 0 to 3 steps past ConnectingGameServer: round 6 gives 6 % 4 = 2, which is
        // JoiningRoom. The wait below uses >= because the peer may pass the step between two
        // looks.
        const auto step =
            static_cast<VelmorClientStatus>(static_cast<int>(VelmorClientStatus::ConnectingGameServer) + round % 4);
        ASSERT_TRUE(RunUntil([&] { return Peer->GetStatus() >= step; }));

        Peer.reset();
        ASSERT_TRUE(RunUntil([&] { return joined.IsCompleted(); }));
        // The join may have succeeded before the peer went, or be cancelled by it, but the peer's
        // end must not look like an error.
        EXPECT_NE(joined.Status(), Base::TaskStatus::Failed);
    }
    EXPECT_EQ(Logger->TakeErrors(), "");
}

TEST_F(RealSocketsTest, PeersCanBeDestroyedInsideTheirHandlers) {
    for (int round = 0; round < kRounds; ++round) {
        // The remainder by 4 picks who dispatches and the one by 2 picks the event, so four rounds
        // cover each pair. Round 2 is a loss on a peer that dispatches itself, round 3 an echo on
        // such a peer.
        MakePeer({}, /*dispatchesItself=*/round % 4 >= 2);
        Join();
        const std::weak_ptr<VelmorClientPeer> weak = Peer;
        // The handler holds the last pointer.
        const auto letGo = [owner = std::make_shared<decltype(Peer)>(Peer)](auto&) { owner->reset(); };
        // Declared outside the branch, so the subscription is still held while the loss is
        // awaited.
        Base::Connection onLoss;
        if (round % 2 == 0) {
            onLoss = Peer->OnDisconnected().Connect(letGo);
            Server->KickNewcomer();
        } else {
            Peer->RegisterOperationHandler<NumberEvent>(letGo, true);
            Peer->SendEvent(NumberEvent());
        }
        // From here the peer is kept alive by its own handler's copy, so `weak` can expire only
        // after that handler has run.
        Peer.reset();
        ASSERT_TRUE(RunUntil([&] { return weak.expired(); }));
    }
    EXPECT_EQ(Logger->TakeErrors(), "");
}

}  // namespace
}  // namespace Velmor
