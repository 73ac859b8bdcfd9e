/*
 * Tests the UDP socket wrapper and the client peer above it on a scripted link, where the test
 * decides what arrives and when a connection ends. What the link scripts is taken in by a tick:
 * tests of the bare socket call Tick themselves, while the peer is ticked by its scheduler when
 * the manual clock advances. Errors are read back from the recording logger, because a handler
 * that throws must not break the tick.
 */
#include "base/manual_time.h"
#include "client/network/transport/client_peer.h"
#include "framework/messages/session_messages.h"
#include "tests/support/recording_logger.h"
#include "tests/support/scripted_transport.h"
#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using enum Platform::UdpDelivery;
using Cause = Platform::UdpDisconnectReason;

struct TransportTest : testing::Test {
    ScriptedLink& Link() { return Transport->Link(); }

    Base::ManualTime Time;
    RecordingLogger Logger;
    TaskSchedulerFactory Schedulers{Logger};
    std::shared_ptr<ScriptedTransport> Transport = std::make_shared<ScriptedTransport>();
};

TEST_F(TransportTest, ClientSocketSendsAndMeasuresOnlyWhileConnected) {
    ReliableUdpSock socket(Logger, *Transport);
    socket.Connect({});
    // A send without a server is logged and dropped rather than thrown.
    socket.Send(Bytes(1), {});
    EXPECT_EQ(Logger.TakeErrors(), "Server peer is null");
    EXPECT_EQ(socket.GetRtt() + socket.Mtu(), 0);

    Link().Accept();
    // The socket takes in the acceptance during this tick, and the readings below depend on it.
    // The round trip it then gives is twice the ping, 44 for 22.
    socket.Tick();
    EXPECT_EQ(socket.GetPing(), 22);
    EXPECT_EQ(socket.GetRtt(), 44);

    // The second flag matters only for reliable packets: {true, true} goes out ordered and {true,
    // false} unordered, while {false, true} is plain unreliable.
    const std::pair<DeliveryOptions, Platform::UdpDelivery> cases[] = {
        {{true, true}, ReliableOrdered}, {{true, false}, ReliableUnordered}, {{false, true}, Unreliable}};
    for (const auto& [options, delivery] : cases) {
        socket.Send(Bytes(1), options);
        EXPECT_EQ(Link().Sent.back().Delivery, delivery);

        // Starts with both flags opposite to what is expected, so the check fails if the handler
        // never runs. On arrival only the reliability is kept: a ReliableOrdered packet is read as
        // {true, false}.
        DeliveryOptions received{!options.IsReliable, true};
        const auto listening = socket.OnPacketReceived().Connect(
            [&](const EndPoint&, const DataPacket& packet) { received = packet.DeliveryOptions; });
        Link().Deliver({}, delivery);
        socket.Tick();
        EXPECT_EQ(received, (DeliveryOptions{options.IsReliable, false}));
    }
}

TEST_F(TransportTest, OnlyACloseIsALeaveAndOnlyARemoteOneHasBytes) {
    using enum VelmorDisconnectReason;
    const std::tuple<Cause, VelmorDisconnectReason, const char*> cases[] = {{Cause::RemoteClose, PeerLeave, "07"},
                                                                            {Cause::LocalClose, PeerLeave, ""},
                                                                            {Cause::Timeout, ConnectionLost, ""},
                                                                            {Cause::Rejected, ConnectionLost, ""},
                                                                            {Cause::ConnectFailed, ConnectionLost, ""}};
    for (const auto& [cause, reason, payload] : cases) {
        // The byte 7 is passed in for all five causes, but only a remote close hands it on as
        // payload.
        const ReliableUdpDisconnectInfo info(cause, {7});
        EXPECT_EQ(info.Reason(), reason);
        EXPECT_EQ(Hex(info.Payload()), payload);
    }
}

TEST_F(TransportTest, ServerSocketReachesOnlyThePeersItAccepted) {
    ReliableUdpSock socket(Logger, *Transport);
    EXPECT_EQ(ErrorOf([&] { socket.AddEventCallbacks({}, {}, {}); }), "onConnect arg is null");
    // The second callback decides who gets in, here by port: 1 is accepted and 2 is turned away.
    socket.AddEventCallbacks([](auto&, auto&) {}, [](const EndPoint& peer) { return peer.Port == 1; },
                             [](auto&, auto&) {});
    const EndPoint welcome{.Port = 1};
    const EndPoint refused{.Port = 2};
    for (const EndPoint& peer : {refused, welcome}) {
        Link().Remote = peer;
        Link().Accept();
    }
    socket.Tick();

    // The send to the refused peer must leave nothing on the link, since the two entries counted
    // below both belong to the welcome one.
    socket.Send(refused, Bytes(1), {});
    EXPECT_FALSE(socket.DisconnectPeer(refused));
    // The options ask for no guarantees, and up to 1000 bytes the packet does go unreliable. One
    // byte more and it is sent reliably but unordered.
    socket.Send(welcome, Bytes(1000), {});
    socket.Send(welcome, Bytes(1001), {});
    ASSERT_EQ(Link().Sent.size(), 2U);
    EXPECT_EQ(Link().Sent[0].Delivery, Unreliable);
    EXPECT_EQ(Link().Sent[1].Delivery, ReliableUnordered);

    Link().End(Cause::Timeout);
    socket.Tick();
    // A peer that timed out is forgotten, so there is nobody left to disconnect.
    EXPECT_FALSE(socket.DisconnectPeer(welcome));
}

TEST_F(TransportTest, PeerIsConnectedFromTheCallUntilItsOwnServerGoes) {
    ClientPeer peer(Logger, Schedulers, Transport, 300, 20);
    // A failed lookup throws out of Connect and leaves the peer unconnected, with zero readings
    // and free to try again.
    EXPECT_EQ(ErrorOf([&] { peer.Connect("nowhere", 1); }), "Unable to retrieve address from specified host name.");
    EXPECT_EQ(peer.Mtu() + peer.GetRtt() + peer.GetPing(), 0);

    peer.Connect("farm", 7);
    EXPECT_EQ(Link().Remote.ToString(), "10.0.0.1:7");
    Link().End(Cause::Timeout);
    // Rewrites the queued end so that it comes from port 8, while the peer's server is on port 7.
    // The peer has to ignore it. No acceptance is scripted in this test, so IsConnected rests on
    // the call to Connect alone.
    Link().Events.back().Remote.Port = 8;
    Time.Advance();
    EXPECT_TRUE(peer.IsConnected());

    // The handler throws while the peer is being told of its loss. The peer must count as
    // disconnected all the same, and the error ends in the log.
    const auto failing = peer.OnDisconnectedFromServer().Connect([](auto&) { throw Base::Error("oops"); });
    Link().End(Cause::Timeout);
    Time.Advance(10ms);
    EXPECT_FALSE(peer.IsConnected());
    EXPECT_EQ(Logger.TakeErrors(), "Socket tick error: oops");
}

TEST_F(TransportTest, DisconnectDropsBothQueuesButNotAPacketBeingRead) {
    ClientPeer peer(Logger, Schedulers, Transport, 300, 20);
    // The handler fails for both packets, yet they stay queued: the first is popped below and the
    // second is left for Disconnect to drop.
    const auto failing = peer.OnPackageAvailable().Connect([] { throw Base::Error("oops"); });
    peer.Connect("farm", 7);
    Link().Deliver({1});
    Link().Deliver({2});
    Time.Advance();
    EXPECT_EQ(Logger.TakeErrors(), "OnPackageAvailable Error: oops\nOnPackageAvailable Error: oops");
    // Popped before the disconnect and read after it, so the packet's bytes must not depend on the
    // queue it came from.
    const auto first = peer.PopNextPacket();
    peer.Send(PingEvent(), {});

    peer.Disconnect();

    EXPECT_TRUE(Link().IsClosed);
    EXPECT_EQ(Hex(first->Data()), "01");
    EXPECT_EQ(peer.PopNextPacket(), nullptr);
    EXPECT_EQ(peer.GetSendQueueLength(), 0);
}

}  // namespace
}  // namespace Velmor
