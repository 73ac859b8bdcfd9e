#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/task.h"
#include "engine/container/injected.h"
#include "engine/scene/ref.h"

namespace Velmor {
class IVelmorLogger;
struct Route;
}  // namespace Velmor

namespace Code::Network {

class IAppClientPeer;
class IAppClientPeerFactory;
class IClientServerInfoProvider;
class IClientVersionProvider;
class INetworkAnalytics;
class INetworkConfiguration;
class IRouteProvider;
using Velmor::Route;

enum class RouteRefreshingResult { NoAvailableRoutes = 0, ReceivingError = 1, ReceivedSuccessfully = 2 };

class IRoutesContainer {
public:
    virtual ~IRoutesContainer() = default;

    /// Chooses where to play and stores it in the route provider; a failure keeps the old route. Main thread only.
    /// The pings replace the current client peer, and each of them raises `OnDisconnectedFromRoom`.
    virtual Base::Task<RouteRefreshingResult> RefreshRoute() = 0;
};

/// Pings the routes a few at a time, and takes the first that is fast, or else the fastest. The pinging has one
/// deadline, after which the fastest answer so far wins; with none, the refresh finds no route and keeps the old one.
class RoutesContainer final : public IRoutesContainer, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<RoutesContainer>& schema);

    Base::Task<RouteRefreshingResult> RefreshRoute() override;

private:
    Route ConfiguredRoute(std::string address, std::uint16_t port) const;
    Base::Task<RouteRefreshingResult> TrySetAvailableRoute(std::optional<std::vector<Route>> routes);
    Base::Task<std::optional<Route>> TryGetBestPingRoute(std::vector<Route> routes);
    /// None when no route answered in time.
    Base::Task<std::optional<Route>> PingRoutes(Engine::Ref<IAppClientPeer> peer, std::vector<Route> routes);
    std::optional<Route> GetDefaultRoute(const std::vector<Route>& routes) const;

    Engine::Injected<INetworkConfiguration> _networkConfiguration;
    Engine::Injected<IClientServerInfoProvider> _serverProvider;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
    Engine::Injected<IClientVersionProvider> _clientVersionProvider;
    Engine::Injected<IAppClientPeerFactory> _appClientPeerFactory;
    Engine::Injected<IRouteProvider> _routeProvider;
    Engine::Injected<INetworkAnalytics> _analytics;
};

}  // namespace Code::Network
