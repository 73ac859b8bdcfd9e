#include "client/network/discovery/routes_container.h"

#include <algorithm>

#include "client/network/configuration/client_version_provider.h"
#include "client/network/configuration/network_analytics.h"
#include "client/network/configuration/network_configuration.h"
#include "client/network/discovery/client_server_info_provider.h"
#include "client/network/room/app_client_peer_factory.h"
#include "client/network/routes/route_provider.h"
#include "engine/engine.h"
#include "framework/logging/logger.h"

namespace Code::Network {
namespace {

/// Passes over the route list.
constexpr int PING_COUNT = 1;
constexpr int kPingTimeoutMs = 1000;
/// A route that answers sooner is taken without trying the rest.
constexpr int kFastPingMs = 100;
constexpr std::string_view kDefaultRegion = "EUR";

}  // namespace

void RoutesContainer::Describe(Engine::Schema<RoutesContainer>& schema) {
    schema.Inject(&RoutesContainer::_networkConfiguration, &RoutesContainer::_serverProvider, &RoutesContainer::_logger,
                  &RoutesContainer::_clientVersionProvider, &RoutesContainer::_appClientPeerFactory,
                  &RoutesContainer::_routeProvider, &RoutesContainer::_analytics);
}

Base::Task<RouteRefreshingResult> RoutesContainer::RefreshRoute() {
    const INetworkConfiguration& configuration = *_networkConfiguration;
    std::optional<std::vector<Route>> routes;
    switch (configuration.GetConnectType()) {
        case ConnectType::Cluster:
            routes =
                co_await _serverProvider->GetRoutes(configuration.RouterUrl(), _clientVersionProvider->ClientVersion());
            break;
        case ConnectType::Pair:
            routes = {ConfiguredRoute(configuration.GetMatchMakerAddress(), configuration.GetMatchMakerPort())};
            break;
        case ConnectType::DebugServer:
        case ConnectType::Standalone:
            routes = {ConfiguredRoute(configuration.GetGameServerAddress(), configuration.GetGameServerPort())};
            break;
        default:
            ThrowUnsupported(configuration.GetConnectType());
    }
    co_return co_await TrySetAvailableRoute(std::move(routes));
}

Route RoutesContainer::ConfiguredRoute(std::string address, std::uint16_t port) const {
    return {.Region = "test",
            .Name = "test",
            .BackendProtocol = _networkConfiguration->GetBackendProtocol(),
            .BackendAddress = _networkConfiguration->GetBackendAddress(),
            .BackendPort = _networkConfiguration->GetBackendPort(),
            .BackendId = kConfiguredBackendId,
            .MatchMakerAddress = std::move(address),
            .MatchMakerPort = port};
}

Base::Task<RouteRefreshingResult> RoutesContainer::TrySetAvailableRoute(std::optional<std::vector<Route>> routes) {
    if (!routes) co_return RouteRefreshingResult::ReceivingError;
    if (routes->empty()) co_return RouteRefreshingResult::NoAvailableRoutes;

    const std::optional<Route> route = co_await TryGetBestPingRoute(*std::move(routes));
    _routeProvider->SetRoute(route);
    _analytics->SetDefaultParameter("region", _routeProvider->RequireRoute().Region);
    co_return RouteRefreshingResult::ReceivedSuccessfully;
}

Base::Task<std::optional<Route>> RoutesContainer::TryGetBestPingRoute(std::vector<Route> routes) {
    if (routes.empty()) {
        _logger->Error("ERROR: No available routes");
        co_return std::nullopt;
    }

    const Engine::Ref<IAppClientPeer> pingPeer = _appClientPeerFactory->Create(/*isLocal=*/false);
    std::optional<Route> best;
    try {
        best = co_await PingRoutes(pingPeer, routes);
    } catch (const std::exception& error) {
        _logger->Error(fmt::format("ERROR: {}", error.what()));
    }
    // A refresh can outlive its battle, and must then leave the next battle's peer alone.
    if (_appClientPeerFactory->Current()->Find() == pingPeer.Get()) _appClientPeerFactory->Destroy();
    co_return best ? best : GetDefaultRoute(routes);
}

Base::Task<Route> RoutesContainer::PingRoutes(Engine::Ref<IAppClientPeer> peer, std::vector<Route> routes) {
    std::vector<int> pings(routes.size(), std::numeric_limits<int>::max());
    for (int pass = 0; pass < PING_COUNT; ++pass) {
        for (std::size_t index = 0; index < routes.size(); ++index) {
            const Route& route = routes[index];
            const int ping = co_await peer->Ping(route.MatchMakerAddress, route.MatchMakerPort, kPingTimeoutMs);
            pings[index] = std::min(pings[index], ping);
            if (pings[index] < kFastPingMs) co_return route;
        }
    }
    co_return routes[std::ranges::min_element(pings) - pings.begin()];
}

std::optional<Route> RoutesContainer::GetDefaultRoute(const std::vector<Route>& routes) const {
    if (const auto found = std::ranges::find(routes, kDefaultRegion, &Route::Region); found != routes.end()) {
        _logger->Error("Selected default route: " + found->Name);
        return *found;
    }
    if (!routes.empty()) {
        _logger->Error("Selected first route: " + routes.front().Name);
        return routes.front();
    }
    _logger->Error("Route not selected!");
    return std::nullopt;
}

}  // namespace Code::Network
