#include "client/network/discovery/routes_container.h"

#include <algorithm>
#include <exception>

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

constexpr int kPingTimeoutMs = 1000;
/// A route that answers sooner is taken without waiting for those behind it.
constexpr int kFastPingMs = 100;
constexpr std::string_view kDefaultRegion = "EUR";
/// Pings that run at once, so that a long list of silent routes holds one up for no more than a few ping limits.
constexpr std::size_t kPingsAtOnce = 8;
/// The end of the pinging, however long the list: the best answer by then wins.
constexpr Base::TimeSpan kRoutingDeadline = 3 * std::chrono::milliseconds(kPingTimeoutMs);

/// The pings of the one pass over the list, as they come in. Main thread only.
struct PingRace {
    std::vector<std::optional<int>> Pings;
    std::size_t Running = 0;
    bool IsOver = false;
    std::exception_ptr Error;
    Base::CompletionSource<> Changed;

    void Tell() const { Changed.TrySetResult(); }
};

Base::Task<> Record(Base::TaskScope& /*pings*/, std::shared_ptr<PingRace> race, std::size_t index,
                    Base::Task<int> ping) {
    try {
        race->Pings[index] = co_await ping;
    } catch (...) {
        race->Error = std::current_exception();
    }
    --race->Running;
    race->Tell();
}

Base::Task<> EndAfter(Base::TaskScope& /*pings*/, std::shared_ptr<PingRace> race, Base::TimeSpan deadline) {
    co_await Base::Time::Delay(deadline);
    race->IsOver = true;
    race->Tell();
}

/// The first route in list order that answered fast, once every route before it has answered slowly or not at all.
std::optional<std::size_t> FirstFast(const PingRace& race) {
    for (std::size_t index = 0; index < race.Pings.size(); ++index) {
        const std::optional<int>& ping = race.Pings[index];
        if (!ping) return std::nullopt;
        if (*ping < kFastPingMs) return index;
    }
    return std::nullopt;
}

/// The lowest of the values recorded, the first among equals; with `answeredOnly`, of those under the ping limit.
std::optional<std::size_t> Fastest(const PingRace& race, bool answeredOnly) {
    std::optional<std::size_t> best;
    for (std::size_t index = 0; index < race.Pings.size(); ++index) {
        const std::optional<int>& ping = race.Pings[index];
        if (!ping || (answeredOnly && *ping >= kPingTimeoutMs)) continue;
        if (!best || *ping < *race.Pings[*best]) best = index;
    }
    return best;
}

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
    if (!route) co_return RouteRefreshingResult::NoAvailableRoutes;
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
    bool failed = false;
    try {
        best = co_await PingRoutes(pingPeer, routes);
        if (!best) {
            _logger->Error(fmt::format("No route of {} answered within {} s", routes.size(),
                                       Base::TotalSeconds(kRoutingDeadline)));
        }
    } catch (const std::exception& error) {
        _logger->Error(fmt::format("ERROR: {}", error.what()));
        failed = true;
    }
    // A refresh can outlive its battle, and must then leave the next battle's peer alone.
    if (_appClientPeerFactory->Current()->Find() == pingPeer.Get()) _appClientPeerFactory->Destroy();
    co_return failed ? GetDefaultRoute(routes) : best;
}

Base::Task<std::optional<Route>> RoutesContainer::PingRoutes(Engine::Ref<IAppClientPeer> peer,
                                                             std::vector<Route> routes) {
    // Ends the waits of this pass when it returns; the pings themselves end with their peer.
    Base::TaskScope pings;
    const auto race = std::make_shared<PingRace>();
    race->Pings.resize(routes.size());
    EndAfter(pings, race, kRoutingDeadline);
    for (std::size_t next = 0;;) {
        race->Changed = {};
        for (; next < routes.size() && race->Running < kPingsAtOnce; ++next) {
            ++race->Running;
            const Route& route = routes[next];
            Record(pings, race, next, peer->Ping(route.MatchMakerAddress, route.MatchMakerPort, kPingTimeoutMs));
        }
        if (race->Error) std::rethrow_exception(race->Error);
        if (const auto fast = FirstFast(*race)) co_return routes[*fast];
        if (next == routes.size() && race->Running == 0) co_return routes[*Fastest(*race, /*answeredOnly=*/false)];
        if (race->IsOver) {
            const auto answered = Fastest(*race, /*answeredOnly=*/true);
            co_return answered ? std::optional(routes[*answered]) : std::nullopt;
        }
        co_await race->Changed.GetTask();
    }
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
