#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/task.h"
#include "client/network/peer/route.h"

namespace Velmor {
class IRouterClient;
class IVelmorLogger;
}  // namespace Velmor

namespace Code::Network {

/// The router's servers as routes. `routerUrl` is not used: the router client knows its own.
class IClientServerInfoProvider {
public:
    /// None when there is no server list, which is not the same as a list without a route.
    using Routes = std::optional<std::vector<Velmor::Route>>;

    virtual ~IClientServerInfoProvider() = default;

    /// An error fails the task, and `callback` is not called.
    virtual Base::Task<> GetRoutes(std::string routerUrl, std::string clientVersion,
                                   std::function<void(const Routes&)> callback) = 0;
    /// An error gives none.
    virtual Base::Task<Routes> GetRoutes(std::string routerUrl, std::string clientVersion) = 0;
};

/// Builds a route for each region from its least loaded game server and its first backend, among the approved servers
/// that accept the client's version.
class ClientServerInfoProvider final : public IClientServerInfoProvider, public Base::TaskScope {
public:
    ClientServerInfoProvider(Velmor::IVelmorLogger& logger, Velmor::IRouterClient& routerClient)
        : _logger(logger), _routerClient(routerClient) {}

    Base::Task<> GetRoutes(std::string routerUrl, std::string clientVersion,
                           std::function<void(const Routes&)> callback) override;
    Base::Task<Routes> GetRoutes(std::string routerUrl, std::string clientVersion) override;

private:
    Base::Task<Routes> FetchRoutes(std::string clientVersion);

    Velmor::IVelmorLogger& _logger;
    Velmor::IRouterClient& _routerClient;
};

}  // namespace Code::Network
