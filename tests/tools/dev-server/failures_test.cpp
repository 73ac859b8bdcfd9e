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

constexpr std::string_view kLostWhileJoining =
    "Client disconnected: Velmor.ReliableUdpAdapter.ReliableUdpDisconnectInfo";

class FailureTest : public Testing::LoopbackTest {
protected:
    static void UseRouter(LoopbackPlayer& player, std::string url) {
        dynamic_cast<NetworkConfiguration&>(player.Client.Service<INetworkConfiguration>())
            .SetRouterUrl(std::move(url));
    }

    std::string FailureOfConnect(LoopbackPlayer& player, int gameParametersId = kOnline) {
        const std::string error =
            Testing::ErrorOf([&] { Await(player.Client.Connect(gameParametersId, player.Name)); });
        EXPECT_FALSE(player.Client.Status().IsConnectedToRoom());
        return error;
    }

    void ExpectTheNextBattleWorks(LoopbackPlayer& player) {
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

    EXPECT_EQ(Testing::ErrorOf([&] { Await(ann.Client.Room().Connect(kOnline, "no", "session")); }),
              "Client disconnected: AuthorizationResponse error: NotAuthorized");
    EXPECT_EQ(FailureOfConnect(ann, /*gameParametersId=*/99),
              "Client disconnected: JoinRoomResponse error: RequestProcessingError");

    EXPECT_EQ(Server->RoomCount(), 0);
    Until([&] { return Server->ConnectionCount() == 0; });
    ExpectTheNextBattleWorks(ann);
}

TEST_F(FailureTest, ASilentServerIsGivenUpAfterFiveSeconds) {
    ManualClock.emplace();
    StartServer();
    LoopbackPlayer& ann = AddPlayer("Ann");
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
        ann.Client.Service<IRouteProvider>().SetRoute(
            Route{.BackendProtocol = url.substr(0, url.find(':')),
                  .BackendAddress = kAddress,
                  .BackendPort = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)))});
        const auto refresh = ann.Client.Service<IRoutesContainer>().RefreshRoute();

        EXPECT_FALSE(DownloadStorage(ann));
        EXPECT_EQ(Await(refresh), RouteRefreshingResult::ReceivingError);
        EXPECT_TRUE(Log.Contains("error getting backends SendRequestError|") && Log.Contains(reason));
    }

    EXPECT_EQ(ann.Client.Service<ClientStorageContainer>().GetStorage(), nullptr);
    ExpectTheNextBattleWorks(ann);
}

}  // namespace
}  // namespace DevServer
