/*
 * Turns the router's flat server list into at most one route per region. `FetchRoutes` awaits the
 * list, and `BuildRoutes` drops the servers the client can't use, groups the rest by region and
 * pairs a game server with a backend. The two public overloads share that path and differ in how
 * they deliver the result and treat an error.
 */
#include "client/network/discovery/client_server_info_provider.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/logging/logger.h"
#include "framework/routing/router_messages.h"

namespace Code::Network {

using namespace Velmor;

namespace {

// The candidates of one region. The pointers borrow from the server list, which must outlive them
// unchanged.
struct RegionServers {
    const ServerInfo* GameServer = nullptr;
    const ServerInfo* Backend = nullptr;

    void Consider(const ServerInfo& server) {
        if (server.ServerRole == ServerRole::BackEnd && !Backend) Backend = &server;
        // The strict comparison keeps the earlier server on a tie: with peer counts 12, 7 and 7,
        // the second is chosen.
        if (server.ServerRole == ServerRole::GameServer && (!GameServer || server.PeerCount < GameServer->PeerCount)) {
            GameServer = &server;
        }
    }
};

// The version must equal a listed one exactly; a server with an empty version list accepts nobody.
bool Accepts(const ServerInfo& server, const std::string& clientVersion) {
    return server.IsApproved && std::ranges::count(server.ClientVersionList(), clientVersion) > 0;
}

Route RouteThrough(const ServerInfo& gameServer, const ServerInfo& backend) {
    // An HTTPS port of 0 means plain HTTP: ports 0 and 8080 give `http` on 8080, while 8443 and
    // 8080 give `https` on 8443.
    const bool isSecure = backend.HttpsPort != 0;
    // Read once, so that the ping goes to the same port the client will later join through.
    const std::uint16_t port = gameServer.GetLessLoadedPort();
    return {.Region = gameServer.Region,
            .Name = gameServer.Name,
            .PingAddress = gameServer.Address,
            .PingPort = port,
            .BackendProtocol = isSecure ? "https" : "http",
            .BackendAddress = backend.Address,
            .BackendPort = isSecure ? backend.HttpsPort : backend.HttpPort,
            .BackendId = backend.Id,
            .MatchMakerAddress = gameServer.Address,
            .MatchMakerPort = port};
}

std::vector<Route> BuildRoutes(const std::string& clientVersion, const EntityDictionary<ServerInfo>& serverInfoList) {
    Base::OrderedMap<std::string, RegionServers> regions;
    for (const ServerInfo& server : serverInfoList) {
        if (Accepts(server, clientVersion)) regions[server.Region].Consider(server);
    }

    std::vector<Route> routes;
    for (const auto& [region, servers] : regions) {
        // A region with only one of the two roles gives no route, so the result can be an empty
        // list, which is still not none.
        if (servers.GameServer && servers.Backend)
            routes.push_back(RouteThrough(*servers.GameServer, *servers.Backend));
    }
    return routes;
}

}  // namespace

Base::Task<> ClientServerInfoProvider::GetRoutes(std::string /*routerUrl*/, std::string clientVersion,
                                                 std::function<void(const Routes&)> callback) {
    // Nothing is caught here, so an error from the fetch leaves through the task before the
    // callback is reached.
    callback(co_await FetchRoutes(std::move(clientVersion)));
}

Base::Task<IClientServerInfoProvider::Routes> ClientServerInfoProvider::GetRoutes(std::string /*routerUrl*/,
                                                                                  std::string clientVersion) {
    try {
        // The await has to stay inside the `try`; handing the inner task back unawaited would let
        // its error pass this handler.
        co_return co_await FetchRoutes(std::move(clientVersion));
    } catch (const std::exception& error) {
        _logger.Info(fmt::format("The router's server list can't be used: {}", error.what()));
        co_return std::nullopt;
    }
}

Base::Task<IClientServerInfoProvider::Routes> ClientServerInfoProvider::FetchRoutes(std::string clientVersion) {
    const auto serverInfoList = co_await _routerClient.GetServerInfoList(/*actualOnly=*/false);
    if (!serverInfoList) co_return std::nullopt;
    co_return BuildRoutes(clientVersion, *serverInfoList);
}

}  // namespace Code::Network
