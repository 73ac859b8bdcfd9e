/*
 * Follows the choice of a server route from the router's list to the stored result. A test lists
 * servers, lines the list up as the next HTTP reply and refreshes; the container then pings the
 * candidate game servers over the fake transport, where a server's port number is its delay in
 * milliseconds. The outcome is read back through the route provider. The fixture's client,
 * transport and log live through a whole test, so later refreshes see the route and the counters
 * that earlier ones left.
 */
#include "client/network/discovery/client_server_info_provider.h"
#include "client/network/discovery/routes_container.h"
#include "client/network/room/app_client_peer_factory.h"
#include "client/network/routes/route_provider.h"
#include "framework/routing/router_messages.h"
#include "tests/client/network/offline_client.h"

namespace Code::Network {
namespace {

using namespace Velmor;
using enum RouteRefreshingResult;

class RoutesTest : public Testing::OfflineClientTest {
protected:
    // The reference points into a vector, so it is good only until the next List call. Ids count
    // up from 1 and start again after AnswerWithList.
    ServerInfo& List(ServerRole role, const std::string& region, const std::string& address, int port) {
        ServerInfo& server = _servers.emplace_back();
        server.Id = static_cast<int>(_servers.size());
        server.ServerRole = role;
        server.Region = region;
        server.Name = server.Address = address;
        server.Ports = std::to_string(port);
        server.HttpPort = static_cast<std::uint16_t>(port);
        server.ClientVersion = "0.1, " RIDIVER_VERSION;
        server.IsApproved = true;
        return server;
    }

    /// Returns its game server.
    ServerInfo& ListRegion(const std::string& region, int pingMs) {
        List(ServerRole::BackEnd, region, "backend", 80);
        // The port doubles as the ping time, and the region doubles as the address, so a test can
        // tell the winner by its region.
        return List(ServerRole::GameServer, region, region, pingMs);
    }

    void AnswerWithList() {
        // Taking the servers out empties the list, so every refresh that asks the router needs its
        // own listing and answer.
        Http.Answer(GetServerInfoListResponse(EntityDictionary<ServerInfo>(std::exchange(_servers, {}))));
    }

    RouteRefreshingResult Refresh() { return Await(Service<IRoutesContainer>().RefreshRoute()); }
    Route Chosen() { return Service<IRouteProvider>().RequireRoute(); }

private:
    std::vector<ServerInfo> _servers;
};

TEST_F(RoutesTest, EachRegionLeadsToItsLeastLoadedGameServerAndFirstBackend) {
    // A server that is no candidate still fixes its region's place: USA comes first in the result
    // although its game server is listed last.
    List(ServerRole::MatchMaker, "USA", "first-seen", 1);
    List(ServerRole::GameServer, "EUR", "busy", 2).PeerCount = 5;
    List(ServerRole::GameServer, "EUR", "calm", 3).PeerCount = 3;
    List(ServerRole::GameServer, "EUR", "as-calm", 4).PeerCount = 3;
    List(ServerRole::GameServer, "EUR", "unapproved", 5).IsApproved = false;
    // The version has to match a whole entry of the server's list; sharing a beginning with it is
    // not enough.
    List(ServerRole::GameServer, "EUR", "newer", 6).ClientVersion = RIDIVER_VERSION ".1";
    List(ServerRole::BackEnd, "EUR", "secure", 7).HttpsPort = 443;
    List(ServerRole::BackEnd, "EUR", "second", 8);
    List(ServerRole::GameServer, "ASIA", "no-backend", 9);
    List(ServerRole::BackEnd, "AFRICA", "no-game-server", 10);
    ListRegion("USA", 11);
    AnswerWithList();

    const auto routes = Await(Service<IClientServerInfoProvider>().GetRoutes("", RIDIVER_VERSION));

    // In EUR calm and as-calm tie at 3 peers and the earlier one wins. Its backend has an HTTPS
    // port, so the route uses https and 443. ASIA and AFRICA lack one of the two roles and give no
    // route. The eighth field is the backend's Id: 11 for USA, as ten servers were listed before
    // it.
    EXPECT_EQ(routes, (std::vector<Route>{{"USA", "USA", "USA", 11, "http", "backend", 80, 11, "USA", 11},
                                          {"EUR", "calm", "calm", 3, "https", "secure", 443, 7, "calm", 3}}));
    EXPECT_EQ(routes.value().at(1).GetBackendAddress(), "https://secure:443");
}

TEST_F(RoutesTest, TheFirstFastRouteWinsOrElseTheFastest) {
    struct Case {
        std::vector<int> Pings;
        std::string Winner;
        std::size_t Tried;
    };
    // Routes are pinged side by side, so the third is tried too; the second still wins, being first in the list.
    const Case cases[] = {{{120, 80, 30}, "1", 3},
                          {{100, 90}, "1", 2},
                          {{300, 150, 150}, "1", 3},
                          {{9000, 900}, "1", 2},
                          {{9000}, "0", 1}};
    for (const auto& [pings, winner, tried] : cases) {
        SCOPED_TRACE(testing::PrintToString(pings));
        for (std::size_t index = 0; index < pings.size(); ++index) ListRegion(std::to_string(index), pings[index]);
        AnswerWithList();

        EXPECT_EQ(Refresh(), ReceivedSuccessfully);
        EXPECT_EQ(Chosen().Region, winner);
        EXPECT_EQ(std::get<std::string>(Client->DefaultParameters.at("region")), winner);
        // The exchange resets the count for the next case, as the transport is shared by the whole
        // loop.
        EXPECT_EQ(std::exchange(Udp.CalledPorts, {}).size(), tried);
        EXPECT_EQ(Client->Disconnects->exchange(0), tried + 1) << "one for each ping, and one for the ping's peer";
        EXPECT_THROW(Service<IAppClientPeerFactory>().Get(), Base::MissingValueError);
        EXPECT_EQ(Udp.OpenSockets, 0);
    }
}

TEST_F(RoutesTest, ALongListIsPingedAFewAtATimeAndTheBestAnswerAtTheDeadlineWins) {
    ListRegion("old", 10);
    AnswerWithList();
    ASSERT_EQ(Refresh(), ReceivedSuccessfully);
    const auto listSilentRoutes = [&](int from, int to) {
        for (int index = from; index < to; ++index) ListRegion(fmt::format("silent {}", index), 9000);
    };

    // The one that answers stands behind the first few rounds of silent ones.
    listSilentRoutes(0, 20);
    ListRegion("slow", 700);
    listSilentRoutes(20, 3000);
    AnswerWithList();
    // The refresh for "old" has already called a port and opened a socket, which must not count
    // below.
    Udp.CalledPorts.clear();
    Udp.MostOpenSockets = 0;
    const Base::Stopwatch waited;
    EXPECT_EQ(Refresh(), ReceivedSuccessfully);
    EXPECT_EQ(Chosen().Region, "slow");
    // Time moves in whole frames, so the deadline may be noticed up to one frame late.
    EXPECT_LE(waited.Elapsed(), std::chrono::seconds(3) + Testing::TestWorld::kFrame);
    EXPECT_LE(Udp.MostOpenSockets, 8);
    EXPECT_LT(Udp.CalledPorts.size(), 40);

    listSilentRoutes(0, 3000);
    AnswerWithList();
    const Base::Stopwatch waitedInVain;
    EXPECT_EQ(Refresh(), NoAvailableRoutes);
    EXPECT_LE(waitedInVain.Elapsed(), std::chrono::seconds(3) + Testing::TestWorld::kFrame);
    EXPECT_TRUE(Log.Contains("No route of 3000 answered within 3 s"));
    // A refresh without a winner leaves the earlier choice in place.
    EXPECT_EQ(Chosen().Region, "slow");
    Advance(std::chrono::seconds(1));
    EXPECT_EQ(Udp.OpenSockets, 0);
}

TEST_F(RoutesTest, NamesThatAreSlowToLookUpHoldUpNeitherTheGameNorTheDeadline) {
    // Eight is also the bound on open sockets asserted in the test above, and near stands ninth,
    // so it can win only if pending lookups do not block its turn.
    for (int index = 0; index < 8; ++index) ListRegion(fmt::format("{} {}", Udp.kSlowName, index), 10);
    ListRegion("near", 10);
    AnswerWithList();
    const Base::Stopwatch waited;

    EXPECT_EQ(Refresh(), ReceivedSuccessfully);
    EXPECT_EQ(Chosen().Region, "near");
    EXPECT_LE(waited.Elapsed(), std::chrono::seconds(3) + Testing::TestWorld::kFrame);
    EXPECT_EQ(Udp.SlowLookups(), 8) << "the pinging ended while the slow names were still being looked up";
    EXPECT_EQ(Log.Count(fmt::format("Ping timeout: {}", Udp.kSlowName)), 8);
    Udp.LetSlowNamesGo();
}

TEST_F(RoutesTest, ANameThatDoesNotResolveIsNotTheNearestRoute) {
    // With port 10 this route would count as fast if a failed lookup were taken for an answer. The
    // empty lookup result ends as a ping timeout instead.
    ListRegion("nowhere", 10);
    ListRegion("far", 600);
    AnswerWithList();

    EXPECT_EQ(Refresh(), ReceivedSuccessfully);
    EXPECT_EQ(Chosen().Region, "far");
    EXPECT_TRUE(Log.Contains("Ping timeout: nowhere"));
}

TEST_F(RoutesTest, AFailedRefreshKeepsTheOldRoute) {
    ListRegion("old", 10);
    AnswerWithList();
    ASSERT_EQ(Refresh(), ReceivedSuccessfully);

    Http.Refuse("Closed today");
    EXPECT_EQ(Refresh(), ReceivingError);
    EXPECT_TRUE(Log.Contains("BackendProvider error: error getting backends NotAuthorized|Closed today"));

    ListRegion("fine", 10);
    // One port that is not a number fails the whole list, even though "fine" in the same reply is
    // usable.
    ListRegion("broken", 10).Ports = "many";
    AnswerWithList();
    EXPECT_EQ(Refresh(), ReceivingError);

    // Here the list is readable but its only game server does not name this client's version,
    // which gives a different result from an error.
    ListRegion("too-old", 10).ClientVersion = "0.1";
    AnswerWithList();
    EXPECT_EQ(Refresh(), NoAvailableRoutes);

    EXPECT_EQ(Chosen().Region, "old");
}

TEST_F(RoutesTest, AConfiguredSetUpHasOneRouteAndAsksNoRouter) {
    NetworkSettings settings{
        .DebugServerBackendPort = 1, .DebugServerGameServerPort = 2, .PairBackendPort = 3, .PairMatchMakerPort = 4};
    const std::tuple<ConnectType, std::uint16_t, std::uint16_t> cases[] = {
        {ConnectType::DebugServer, 1, 2}, {ConnectType::Standalone, 1, 2}, {ConnectType::Pair, 3, 4}};
    for (const auto& [connectType, backendPort, joinPort] : cases) {
        settings.ConnectType = connectType;
        Restart(settings);

        EXPECT_EQ(Refresh(), ReceivedSuccessfully);
        EXPECT_EQ(Chosen(), (Route{"test", "test", "", 0, "http", "127.0.0.1", backendPort, 1, "127.0.0.1", joinPort}));
    }
    // Each set-up pings its one route at the join port, which for Pair is the match maker's. The
    // transport outlives Restart, so the calls of all three cases add up.
    EXPECT_EQ(Udp.CalledPorts, (std::vector{2, 2, 4}));
    EXPECT_TRUE(Http.Requests.empty());
}

TEST_F(RoutesTest, ARefreshThatLosesItsPeerTakesTheDefaultRouteAndLeavesTheNewPeerAlone) {
    ListRegion("USA", 9000);
    ListRegion("EUR", 9000);
    AnswerWithList();
    const auto refresh = Service<IRoutesContainer>().RefreshRoute();
    Advance(std::chrono::milliseconds(100));

    // Creating a peer replaces the one the running refresh pings with, long before either server
    // would answer.
    const IAppClientPeer& next = Service<IAppClientPeerFactory>().Create(/*isLocal=*/true);

    EXPECT_EQ(Await(refresh), ReceivedSuccessfully);
    EXPECT_TRUE(Log.Contains("Selected default route: EUR"));
    // The refresh must not dispose of a peer that it did not create when it finishes.
    EXPECT_EQ(&Service<IAppClientPeerFactory>().Get(), &next);
}

}  // namespace
}  // namespace Code::Network
