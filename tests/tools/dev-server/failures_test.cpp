/*
 * Breaks the server, the connection or the web servers in one way at a time, and checks the error
 * that the client reports and what is left behind. FailureOfConnect turns a failed connect into
 * its text, and all tests but the last finish with ExpectTheNextBattleWorks, which proves that the
 * client has recovered. The last test uses HeldSends, a transport that blocks the server's sends
 * to one client, to show that a stuck room doesn't hold up another.
 */
#include <condition_variable>

#include "client/network/backend/client_storage_container.h"
#include "client/network/routes/route_provider.h"
#include "tests/support/scripted_http_server.h"
#include "tests/tools/dev-server/loopback_fixture.h"

namespace DevServer {
namespace {

using namespace std::chrono_literals;
using namespace Code::Network;
using namespace Shared::Data;
using Testing::LoopbackPlayer;
using Testing::ScriptedHttpServer;
using Testing::SmallCatalogue::kOnline;

// A wrong key and a silent server both end in this text, so the tests tell them apart by other
// checks.
constexpr std::string_view kLostWhileJoining =
    "Client disconnected: Velmor.ReliableUdpAdapter.ReliableUdpDisconnectInfo";

/// Loopback sockets, except that a server's sends to the client that connected last wait from `Hold` to `Release`.
class HeldSends final : public Platform::IUdpTransport {
public:
    // Each host keeps a reference to this object, which therefore has to outlive the hosts it
    // creates.
    std::unique_ptr<Platform::IUdpHost> CreateHost(const Platform::UdpTimings& timings) override {
        return std::make_unique<Host>(_inner.CreateHost(timings), *this);
    }
    std::vector<Platform::IpAddress> Resolve(const std::string& hostName) override { return _inner.Resolve(hostName); }

    // Picks the client that connected last at this moment. Later connections change _last but not
    // _held, so they stay free. If nobody has connected, nothing is held.
    void Hold() {
        const std::scoped_lock lock(_mutex);
        _held = _last;
    }
    /// A send waits.
    bool IsHolding() const { return _waiting > 0; }
    void Release() {
        const std::scoped_lock lock(_mutex);
        // An empty optional differs from every endpoint, so the condition in Send becomes true for
        // all the sends that wait.
        _held.reset();
        _released.notify_all();
    }

private:
    // Passes every call on to the real host. Only Poll, which notes who connected, and Send, which
    // may wait, add something of their own.
    class Host final : public Platform::IUdpHost {
    public:
        Host(std::unique_ptr<Platform::IUdpHost> inner, HeldSends& sends) : _inner(std::move(inner)), _sends(sends) {}

        void Listen(std::uint16_t port) override { _inner->Listen(port); }
        void Connect(const Platform::EndPoint& server) override { _inner->Connect(server); }
        std::uint16_t LocalPort() const override { return _inner->LocalPort(); }
        std::optional<Platform::UdpEvent> Poll() override {
            auto event = _inner->Poll();
            const std::scoped_lock lock(_sends._mutex);
            if (event && event->Type == Platform::UdpEvent::Kind::Connected) _sends._last = event->Remote;
            return event;
        }
        bool Send(const Platform::EndPoint& remote, Velmor::ByteSpan data, Platform::UdpDelivery delivery) override {
            std::unique_lock lock(_sends._mutex);
            ++_sends._waiting;
            // Waiting gives up the mutex, so other threads can still poll, send to other clients
            // and call Release.
            _sends._released.wait(lock, [&] { return remote != _sends._held; });
            --_sends._waiting;
            // The real send runs outside the lock, so that sends to different clients don't queue
            // up behind each other here.
            lock.unlock();
            return _inner->Send(remote, data, delivery);
        }
        bool Disconnect(const Platform::EndPoint& remote, Velmor::ByteSpan data) override {
            return _inner->Disconnect(remote, data);
        }
        bool Admit(const Platform::EndPoint& remote) override { return _inner->Admit(remote); }
        std::optional<Platform::UdpLinkInfo> LinkInfo(const Platform::EndPoint& remote) const override {
            return _inner->LinkInfo(remote);
        }
        void Close() override { _inner->Close(); }

    private:
        const std::unique_ptr<Platform::IUdpHost> _inner;
        HeldSends& _sends;
    };

    Platform::UdpTransport _inner;
    std::mutex _mutex;
    std::condition_variable _released;
    std::optional<Platform::EndPoint> _last;
    std::optional<Platform::EndPoint> _held;
    // Atomic because IsHolding reads it without taking the mutex.
    std::atomic<int> _waiting = 0;
};

class FailureTest : public Testing::LoopbackTest {
protected:
    static void UseRouter(LoopbackPlayer& player, std::string url) {
        // The cast is to a reference, so a configuration of another type throws std::bad_cast
        // instead of being ignored.
        dynamic_cast<NetworkConfiguration&>(player.Client.Service<INetworkConfiguration>())
            .SetRouterUrl(std::move(url));
    }

    std::string FailureOfConnect(LoopbackPlayer& player, int gameParametersId = kOnline) {
        // Had the connect succeeded, this would be "(no error)", which matches none of the
        // expected texts.
        const std::string error =
            Testing::ErrorOf([&] { Await(player.Client.Connect(gameParametersId, player.Name)); });
        EXPECT_FALSE(player.Client.Status().IsConnectedToRoom());
        return error;
    }

    void ExpectTheNextBattleWorks(LoopbackPlayer& player) {
        // Puts back the router from the client's settings, which a test may have replaced with a
        // broken one.
        UseRouter(player, ClientSettings().RouterUrl);
        Join(player);
        const auto players = Await(player.Client.Room().SendRequest<GetAllPlayersResponse>(GetAllPlayersRequest()));
        EXPECT_EQ(players.Records.at(0).Nickname, player.Name);
    }
};

TEST_F(FailureTest, AWrongKeyIsALostConnection) {
    StartServer({.ConnectionKey = "another-deployment-1"});
    LoopbackPlayer& ann = AddPlayer("Ann");
    EXPECT_EQ(RefreshRoute(ann), RouteRefreshingResult::ReceivedSuccessfully) << "a failed ping still yields a route";
    // Drops what the failed ping logged, so that the line found below can only come from the
    // connect.
    Log.Clear();

    EXPECT_EQ(FailureOfConnect(ann), kLostWhileJoining);
    EXPECT_TRUE(Log.Contains("Connection lost on ConnectingGameServer status."));
    EXPECT_EQ(Server->ConnectionCount(), 0);

    StartServer();
    ExpectTheNextBattleWorks(ann);
}

TEST_F(FailureTest, ARefusedJoinLeavesNeitherARoomNorAConnection) {
    StartServer();
    LoopbackPlayer& ann = AddPlayer("Ann", ConnectType::Standalone);

    // Goes straight to the room with made-up credentials and is refused at authorization. The
    // second attempt has valid ones and gets as far as the join, where the unknown parameters 99
    // are refused.
    EXPECT_EQ(Testing::ErrorOf([&] { Await(ann.Client.Room().Connect(kOnline, "no", "session")); }),
              "Client disconnected: AuthorizationResponse error: NotAuthorized");
    EXPECT_EQ(FailureOfConnect(ann, /*gameParametersId=*/99),
              "Client disconnected: JoinRoomResponse error: RequestProcessingError");

    EXPECT_EQ(Server->RoomCount(), 0);
    Until([&] { return Server->ConnectionCount() == 0; });
    ExpectTheNextBattleWorks(ann);
}

TEST_F(FailureTest, ASilentServerIsGivenUpAfterFiveSeconds) {
    // The clock is replaced before the server and the client exist, so that both run on game time
    // from the start.
    ManualClock.emplace();
    StartServer();
    LoopbackPlayer& ann = AddPlayer("Ann");
    // This host owns a real port, picked by the system because of the 0, but is never polled, so a
    // client that connects to it gets no answer.
    const auto neverPolled = Platform::UdpTransport().CreateHost();
    neverPolled->Listen(0);
    ann.Client.Service<IRouteProvider>().SetRoute(
        Route{.MatchMakerAddress = kAddress, .MatchMakerPort = neverPolled->LocalPort()});
    const Base::Stopwatch gameTime;

    EXPECT_EQ(FailureOfConnect(ann), kLostWhileJoining);
    EXPECT_NEAR(gameTime.ElapsedMilliseconds(), 5000, 50);

    ExpectTheNextBattleWorks(ann);
}

TEST_F(FailureTest, AServerThatClosesInMidBattleIsReportedTwice) {
    StartServer();
    LoopbackPlayer& ann = AddPlayer("Ann");
    Join(ann);

    Server.reset();

    // One report is not enough: the wait ends only when the count is exactly two.
    Until([&] { return *ann.Client.Disconnects == 2; });
    EXPECT_FALSE(ann.Client.Status().IsConnectedToRoom());
    EXPECT_FALSE(Log.Contains("Connection lost")) << "it said goodbye";

    StartServer();
    ExpectTheNextBattleWorks(ann);
}

TEST_F(FailureTest, ABrokenWebServerFailsTheRefreshAndTheDownloadAndNothingElse) {
    const auto garbage = [](const httplib::Request&, httplib::Response& response) { response.body = "<html>"; };
    const ScriptedHttpServer erring(
        [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
    const ScriptedHttpServer babbling(garbage);
    const ScriptedHttpServer silent;
    // Sends the same garbage as the babbling server, but the expected reason is the certificate,
    // so the failure has to come before the body is read.
    const ScriptedHttpServer untrusted(garbage, ScriptedHttpServer::Security::SelfSigned);
    StartServer();
    LoopbackPlayer& ann = AddPlayer("Ann");

    const std::pair<std::string, std::string> cases[] = {{erring.Url(), "status 503"},
                                                         {babbling.Url(), "deserializing error"},
                                                         {silent.Url(), "timed out"},
                                                         {untrusted.Url(), "certificate"}};
    for (const auto& [url, reason] : cases) {
        SCOPED_TRACE(reason);
        Log.Clear();
        UseRouter(ann, url);
        // Takes the URL apart at its colons: the text before the first is the protocol, and the
        // number after the last is the port, so a URL ending in ":8080" gives 8080.
        ann.Client.Service<IRouteProvider>().SetRoute(
            Route{.BackendProtocol = url.substr(0, url.find(':')),
                  .BackendAddress = kAddress,
                  .BackendPort = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)))});
        // The refresh is awaited only after the download, so both meet the broken server at the
        // same time.
        const auto refresh = ann.Client.Service<IRoutesContainer>().RefreshRoute();

        EXPECT_FALSE(DownloadStorage(ann));
        EXPECT_EQ(Await(refresh), RouteRefreshingResult::ReceivingError);
        EXPECT_TRUE(Log.Contains("error getting backends SendRequestError|") && Log.Contains(reason));
    }

    EXPECT_EQ(ann.Client.Service<ClientStorageContainer>().GetStorage(), nullptr);
    ExpectTheNextBattleWorks(ann);
}

TEST_F(FailureTest, ARoomStuckInASendHoldsUpNoOtherConnectionNorRoom) {
    const auto held = std::make_shared<HeldSends>();
    StartServer({.Transport = held});
    LoopbackPlayer& ann = AddPlayer("Ann");
    LoopbackPlayer& bob = AddPlayer("Bob");
    Join(ann);
    // Ann is the last to have connected, so it is her connection that is held. This has to come
    // before Bob joins.
    held->Hold();
    const auto unanswered = ann.Client.Room().SendRequest<GetGameServerTimeResponse>(GetGameServerTimeRequest());
    // Without this wait Bob could be through before Ann's room is stuck, and the test would prove
    // nothing.
    Until([&] { return held->IsHolding(); });

    // Other parameters put Bob in a room of his own, which the next check confirms.
    Join(bob, kOtherOnline);
    EXPECT_NE(bob.Client.Room().RoomId(), ann.Client.Room().RoomId());
    const auto players = Await(bob.Client.Room().SendRequest<GetAllPlayersResponse>(GetAllPlayersRequest()));
    EXPECT_EQ(players.Records.size(), 1);
    // Otherwise the blocked send would still be waiting when the fixture shuts the server down.
    held->Release();
}

}  // namespace
}  // namespace DevServer
