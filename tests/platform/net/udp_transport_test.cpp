/*
 * Connects real hosts over the loopback address and checks the events that each side reports. A
 * Side gathers one host's events, and Exchange polls two of them in turn until a condition holds,
 * because a host makes progress for its owner only when polled. Tests about time-outs, admission
 * and faults put a manual clock in place first, so that time passes only where they move it.
 * Leaving a side unpolled is how they play a peer that has gone silent.
 */
#include "platform/net/udp_transport.h"

#include <deque>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/manual_time.h"
#include "tests/support/poll_until.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Kind = UdpEvent::Kind;
using Testing::PollUntil;

/// A host and everything it has reported.
struct Side {
    explicit Side(const UdpSettings& settings = {}) : Transport(settings) {}

    // Takes events until the host has no more to give, so one call catches up with all that is
    // pending.
    void Poll() {
        while (auto event = Host->Poll()) Events.push_back(std::move(*event));
    }
    // Looks at the last event only. A later event hides an earlier one, so tests that need more
    // count or search the list.
    bool Saw(Kind kind) const { return !Events.empty() && Events.back().Type == kind; }
    // Meaningful only once the host has a port, which it gets by listening or connecting.
    EndPoint Address() const { return {kLoopbackAddress, Host->LocalPort()}; }

    // Declared before the host, whose initializer calls it, and so destroyed after it.
    UdpTransport Transport;
    std::unique_ptr<IUdpHost> Host = Transport.CreateHost();
    std::vector<UdpEvent> Events;
};

// The condition is checked after both sides have been polled, so it sees the newest events. False
// means that the poll gave up waiting.
bool Exchange(Side& client, Side& server, const std::function<bool()>& isDone) {
    return PollUntil([&] {
        client.Poll();
        server.Poll();
        return isDone();
    });
}

/// Whether a host of this machine holds the port.
bool IsTaken(std::uint16_t port) {
    try {
        // The probe's host is a temporary that is gone at the end of this statement, so a port
        // found free is not kept. A failure to listen counts as taken, whatever its cause.
        UdpTransport().CreateHost()->Listen(port);
        return false;
    } catch (const Base::Error&) {
        return true;
    }
}

bool Connect(Side& client, Side& server) {
    // Port 0 lets the system choose a free one. A server that already has a port is left as it is,
    // so several clients can be connected to it in turn.
    if (server.Host->LocalPort() == 0) server.Host->Listen(0);
    client.Host->Connect(server.Address());
    return Exchange(client, server, [&] { return client.Saw(Kind::Connected) && server.Saw(Kind::Connected); });
}

TEST(UdpTransportTest, EachDeliveryKindArrivesAsSentAndOnlyReliableOnesAreFragmented) {
    Side client;
    Side server;
    ASSERT_TRUE(Connect(client, server));
    // Until it is admitted, a peer can't get a long message through, so the case of 20'000 bytes
    // below would never arrive.
    ASSERT_TRUE(server.Host->Admit(client.Address()));
    const int single = client.Host->LinkInfo(server.Address()).value().MaxSinglePacketSize;

    // The sizes are the edges: the most that fits one packet, far more than that, and nothing at
    // all, which must still arrive as an event.
    const std::pair<UdpDelivery, int> cases[] = {
        {UdpDelivery::Unreliable, single}, {UdpDelivery::ReliableUnordered, 20'000}, {UdpDelivery::ReliableOrdered, 0}};
    for (const auto& [delivery, size] : cases) {
        Bytes data(size);
        // Counts 0 to 255 and starts again as the byte wraps, so lost or damaged data shows in the
        // comparison.
        std::iota(data.begin(), data.end(), 0);
        // Leaves nothing from the round before that could satisfy the wait for a received event.
        server.Events.clear();
        client.Host->Send(server.Address(), data, delivery);
        ASSERT_TRUE(Exchange(client, server, [&] { return server.Saw(Kind::Received); }));
        EXPECT_EQ(server.Events.back().Data, data);
        EXPECT_EQ(server.Events.back().Delivery, delivery);
        EXPECT_EQ(server.Events.back().Remote, client.Address());
    }
    // One byte over the limit is refused by the call itself, as an unreliable message is never
    // split.
    EXPECT_THROW(client.Host->Send(server.Address(), Bytes(single + 1), UdpDelivery::Unreliable), Base::ArgumentError);
}

TEST(UdpTransportTest, WrongKeyIsRejectedUnseenAndTheNextClientConnects) {
    Side server;
    server.Host->Listen(0);
    // The server keeps the default key, so this one doesn't match. The client further down uses
    // the default and gets in.
    Side intruder({.ConnectionKey = "ridiver-loopback-dew"});
    intruder.Host->Connect(server.Address());

    ASSERT_TRUE(Exchange(intruder, server, [&] { return !intruder.Events.empty(); }));
    EXPECT_EQ(intruder.Events[0].Reason, UdpDisconnectReason::Rejected);
    // The refused attempt must leave no event at all on the server, neither a connect nor a
    // disconnect.
    EXPECT_TRUE(server.Events.empty());

    Side client;
    EXPECT_TRUE(Connect(client, server));
}

TEST(UdpTransportTest, DisconnectCarriesItsBytesToTheOtherSideOnly) {
    Side client;
    Side server;
    ASSERT_TRUE(Connect(client, server));

    EXPECT_TRUE(server.Host->Disconnect(client.Address(), Bytes{1, 2, 3}));
    // From the moment of the disconnect, sending to that peer reports false and does not throw.
    EXPECT_FALSE(server.Host->Send(client.Address(), Bytes{4}, UdpDelivery::ReliableOrdered));

    ASSERT_TRUE(Exchange(client, server, [&] { return client.Saw(Kind::Disconnected); }));
    EXPECT_EQ(client.Events.back().Reason, UdpDisconnectReason::RemoteClose);
    EXPECT_EQ(client.Events.back().Data, (Bytes{1, 2, 3}));
    // The server's own two events are the connect and the disconnect. The second has no data,
    // because the bytes are meant for the other side.
    ASSERT_EQ(server.Events.size(), 2);
    EXPECT_EQ(server.Events[1].Reason, UdpDisconnectReason::LocalClose);
    EXPECT_TRUE(server.Events[1].Data.empty());
}

TEST(UdpTransportTest, FiveSecondsOfSilenceEndAConnectAndAConnection) {
    Base::ManualTime time;
    Side connected;
    Side server;
    ASSERT_TRUE(Connect(connected, server));
    Side connecting;
    // The server is not polled again from here on, so this attempt gets no answer.
    connecting.Host->Connect(server.Address());

    const auto advanceWithoutServer = [&](Base::TimeSpan span) {
        time.Advance(span);
        connected.Poll();
        connecting.Poll();
    };
    // Takes in what has already arrived before the clock moves, so that the silence is counted
    // from here.
    advanceWithoutServer(0ms);
    // One millisecond short of the limit nothing may end yet. The next step reaches exactly 5000
    // ms and ends both, each with its own reason.
    advanceWithoutServer(4999ms);
    EXPECT_TRUE(connecting.Events.empty());
    EXPECT_EQ(connected.Events.size(), 1);

    advanceWithoutServer(1ms);
    EXPECT_EQ(connecting.Events.at(0).Reason, UdpDisconnectReason::ConnectFailed);
    EXPECT_EQ(connected.Events.at(1).Reason, UdpDisconnectReason::Timeout);
}

TEST(UdpTransportTest, AServerKeepsWhomItAdmitsAndMakesThoseThatWaitIdleGiveWayToNewcomers) {
    Base::ManualTime time;
    Side server({.MaxConnections = 1, .MaxPendingConnections = 2});
    // The names below follow the order in which the clients come. One place for the admitted and
    // two for those that wait are filled by the first three, so the fourth finds the server full.
    std::deque<Side> clients(5);
    Side& admitted = clients[0];
    Side& talking = clients[1];
    Side& idle = clients[2];
    Side& early = clients[3];
    Side& newcomer = clients[4];
    // Gathers only the peers that the server itself timed out; as a set, it doesn't depend on the
    // order in which they ended.
    const auto ended = [&server] {
        std::set<EndPoint> remotes;
        for (const UdpEvent& event : server.Events) {
            if (event.Type == Kind::Disconnected && event.Reason == UdpDisconnectReason::Timeout)
                remotes.insert(event.Remote);
        }
        return remotes;
    };
    const auto turnedAway = [&](Side& client) {
        client.Host->Connect(server.Address());
        return Exchange(client, server, [&] { return client.Saw(Kind::Disconnected); });
    };

    ASSERT_TRUE(Connect(admitted, server));
    EXPECT_TRUE(server.Host->Admit(admitted.Address()));
    ASSERT_TRUE(Connect(talking, server));
    EXPECT_FALSE(server.Host->Admit(talking.Address())) << "the server is full";
    // One message is what sets this client apart from the idle one when a place has to be freed.
    talking.Host->Send(server.Address(), Bytes{1}, UdpDelivery::ReliableUnordered);
    ASSERT_TRUE(Exchange(talking, server, [&] { return server.Saw(Kind::Received); }));
    ASSERT_TRUE(Connect(idle, server));
    EXPECT_TRUE(turnedAway(early)) << "both that wait are in their grace";

    // Takes both waiting peers past their grace, so a newcomer can now displace one of them.
    time.Advance(1s);
    ASSERT_TRUE(Connect(newcomer, server));
    ASSERT_TRUE(Exchange(idle, server, [&] { return idle.Saw(Kind::Disconnected); }));
    EXPECT_EQ(ended(), std::set{idle.Address()}) << "the idle one gives way first";

    // With the second that has already passed, this makes up the full admission timeout for the
    // talking client. The newcomer came a second later and so has a second left, which the next
    // advance takes away.
    time.Advance(UdpTimings().AdmissionTimeout - 1s);
    ASSERT_TRUE(PollUntil([&] {
        server.Poll();
        for (Side& client : clients) client.Poll();
        return talking.Saw(Kind::Disconnected);
    }));
    EXPECT_EQ(ended(), (std::set{talking.Address(), idle.Address()}));
    time.Advance(1s);
    ASSERT_TRUE(PollUntil([&] {
        server.Poll();
        for (Side& client : clients) client.Poll();
        return newcomer.Saw(Kind::Disconnected);
    }));
    // Its last event is still the connect, so neither the newcomers nor the timeout have touched
    // the admitted client.
    EXPECT_TRUE(admitted.Saw(Kind::Connected));
}

TEST(UdpTransportTest, UnderAManualClockAClosedHostLingersOnlyAsTheClockMoves) {
    Base::ManualTime time;
    Side client;
    Side server;
    ASSERT_TRUE(Connect(client, server));
    // Noted while the host is open, because the probes need it after the close.
    const std::uint16_t port = client.Host->LocalPort();

    client.Host->Close();
    // The server answers the goodbye at once, but what the closed host does with that answer waits for the clock: a
    // run on it then sends the same datagrams at the same times, however the threads are scheduled.
    EXPECT_FALSE(PollUntil(
        [&] {
            server.Poll();
            return !IsTaken(port);
        },
        200ms));
    // The goodbye itself did not need the clock: the server has heard it although no time has
    // passed.
    EXPECT_TRUE(server.Saw(Kind::Disconnected));

    EXPECT_TRUE(PollUntil([&] {
        // Each round lets a little time pass, until the closed host has finished lingering and
        // gives up its port.
        time.Advance(5ms);
        server.Poll();
        return !IsTaken(port);
    }));
}

TEST(UdpTransportTest, APeerThatWaitsForAdmissionSendsNothingLongerThanAnAuthorizationUntilItIsAdmitted) {
    Side server;
    Side admitted;
    Side waiting;
    ASSERT_TRUE(Connect(admitted, server));
    ASSERT_TRUE(server.Host->Admit(admitted.Address()));
    ASSERT_TRUE(Connect(waiting, server));
    const auto receivedFrom = [&](const Side& client) {
        return std::ranges::count_if(server.Events, [&](const UdpEvent& event) {
            return event.Type == Kind::Received && event.Remote == client.Address();
        });
    };
    // Polls all three hosts, as the waiting peer must go on trying while the admitted one is
    // served.
    const auto exchange = [&](const std::function<bool()>& isDone) {
        return PollUntil([&] {
            waiting.Poll();
            admitted.Poll();
            server.Poll();
            return isDone();
        });
    };

    // The one that waits sends first, so its fragments reach the server before the others.
    waiting.Host->Send(server.Address(), Bytes(100), UdpDelivery::ReliableUnordered);
    waiting.Host->Send(server.Address(), Bytes(20'000, 1), UdpDelivery::ReliableUnordered);
    admitted.Host->Send(server.Address(), Bytes(20'000, 2), UdpDelivery::ReliableUnordered);
    // Once the later message of the admitted peer is complete, the long one sent before it has had
    // its chance, so a count of 1 for the waiting peer shows that it was held back and is not just
    // slow.
    ASSERT_TRUE(exchange([&] { return receivedFrom(admitted) == 1; }));
    EXPECT_EQ(receivedFrom(waiting), 1) << "what an authorization needs arrives";

    ASSERT_TRUE(server.Host->Admit(waiting.Address()));
    // The message is reliable, so its sender keeps what was not acknowledged and tries again;
    // being held back delays it but doesn't lose it.
    ASSERT_TRUE(exchange([&] { return receivedFrom(waiting) == 2; })) << "resent once it is admitted";
    // The fill tells the two long messages apart: 1 is from the peer that waited, 2 from the one
    // admitted first.
    EXPECT_EQ(server.Events.back().Data, Bytes(20'000, 1));
}

TEST(UdpTransportTest, APeerThatAsksAndNeverAcknowledgesIsCutOffAtTheBacklogCapWhileOthersGoOn) {
    Side server;
    Side fair;
    Side stalled;
    ASSERT_TRUE(Connect(fair, server));
    ASSERT_TRUE(Connect(stalled, server));
    const auto received = [&](const Side& side, const EndPoint& from) {
        return std::ranges::count_if(
            side.Events, [&](const UdpEvent& event) { return event.Type == Kind::Received && event.Remote == from; });
    };
    // Searches anew at each call, since the list grows and an iterator kept from before could be
    // invalid.
    const auto cutOff = [&] {
        return std::ranges::find_if(server.Events, [&](const UdpEvent& event) {
            return event.Type == Kind::Disconnected && event.Remote == stalled.Address();
        });
    };

    // The stalled peer sends its questions and never polls, so nothing that the server sends it is acknowledged.
    const Bytes answer(256 * 1024, 7);
    std::size_t held = 0;
    // At most 64 answers of 256 KiB, 16 MiB in all. The cap has to stop the loop before that, as
    // the checks below need a refusal.
    for (int asked = 1; asked <= 64; ++asked) {
        stalled.Host->Send(server.Address(), Bytes{1}, UdpDelivery::ReliableOrdered);
        // Only the fair peer and the server are polled here. The question must arrive each time,
        // so the stalled peer is never silent and can't be ended for that.
        ASSERT_TRUE(Exchange(fair, server, [&] { return received(server, stalled.Address()) == asked; }));
        // A refused answer is not added, so the sum counts just what the server agreed to hold.
        if (!server.Host->Send(stalled.Address(), answer, UdpDelivery::ReliableOrdered)) break;
        held += answer.size();

        server.Host->Send(fair.Address(), answer, UdpDelivery::ReliableOrdered);
        ASSERT_TRUE(Exchange(fair, server, [&] { return received(fair, server.Address()) == asked; }))
            << "a fair peer gets every answer, however many wait for the other";
    }
    EXPECT_LE(held, IUdpHost::kMaxBacklog);
    EXPECT_GT(held, IUdpHost::kMaxBacklog / 2) << "a fair backlog is kept";
    // The refusal comes from Send, but the disconnect is reported as an event and has to be polled
    // for.
    server.Poll();
    ASSERT_NE(cutOff(), server.Events.end());
    EXPECT_EQ(cutOff()->Reason, UdpDisconnectReason::Backlogged);
    EXPECT_FALSE(server.Host->Send(stalled.Address(), Bytes{1}, UdpDelivery::ReliableOrdered));

    const auto before = received(fair, server.Address());
    server.Host->Send(fair.Address(), answer, UdpDelivery::ReliableOrdered);
    fair.Host->Send(server.Address(), Bytes{2}, UdpDelivery::ReliableOrdered);
    // The fair peer must still be served in both directions after the other was cut off: one more
    // answer reaches it, and its first own message reaches the server.
    EXPECT_TRUE(Exchange(fair, server, [&] {
        return received(fair, server.Address()) == before + 1 && received(server, fair.Address()) == 1;
    }));
}

TEST(UdpTransportTest, OnABadNetworkReliableDataAndTheCloseArriveExactlyOnce) {
    // The clock stands, so that a slow machine can't run into a time-out; only the delays need it to move.
    Base::ManualTime time;
    const auto badNetwork = [](std::uint64_t seed) {
        // Fixed seeds make the injector draw the same faults in each run, and a different one for
        // each side keeps the two from failing in step.
        return UdpSettings{.Faults = {.Seed = seed, .LossRate = 0.25f, .DuplicateRate = 0.1f, .MaxDelay = 1ms}};
    };
    Side client(badNetwork(1));
    Side server(badNetwork(2));
    const auto run = [&](const std::function<bool()>& isDone) {
        return Exchange(client, server, [&] {
            // A delay of up to 1 ms is over after ten rounds, while the five seconds of silence
            // that end a connection would take 50'000.
            time.Advance(100us);
            return isDone();
        });
    };
    server.Host->Listen(0);
    client.Host->Connect(server.Address());
    ASSERT_TRUE(run([&] { return client.Saw(Kind::Connected); }));

    // The numbers 0 to 249 all fit a byte without repeating, so a message's single byte identifies
    // it.
    Bytes sent(250);
    std::iota(sent.begin(), sent.end(), 0);
    for (const std::uint8_t number : sent) {
        client.Host->Send(server.Address(), Bytes{number}, UdpDelivery::ReliableUnordered);
        client.Host->Send(server.Address(), Bytes{number}, UdpDelivery::Unreliable);
        server.Poll();
    }
    // Closes with messages possibly still unacknowledged. They must all arrive before the
    // disconnect, because the wait below stops there and the reliable ones are then compared in
    // full.
    client.Host->Close();
    ASSERT_TRUE(run([&] { return server.Saw(Kind::Disconnected); }));

    Bytes reliable;
    std::multiset<std::uint8_t> unreliable;
    for (const UdpEvent& event : server.Events) {
        if (event.Type != Kind::Received) continue;
        if (event.Delivery == UdpDelivery::Unreliable) {
            unreliable.insert(event.Data.at(0));
            // A copy made by the injector must not surface as a second event, even for messages
            // that may be lost.
            EXPECT_EQ(unreliable.count(event.Data[0]), 1);
        } else {
            reliable.push_back(event.Data.at(0));
        }
    }
    EXPECT_EQ(reliable, sent);
    EXPECT_EQ(server.Events.back().Reason, UdpDisconnectReason::RemoteClose);
    // Of 250 messages 187.5 are expected, so from 148 to 227 pass: wide enough for chance, yet too
    // narrow for an injector that loses none.
    EXPECT_NEAR(unreliable.size(), sent.size() * 0.75, 40) << "the injector loses about a quarter";
}

}  // namespace
}  // namespace Platform
