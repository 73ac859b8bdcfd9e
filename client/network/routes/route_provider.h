#pragma once

#include <mutex>
#include <optional>

#include "client/network/peer/route.h"

namespace Code::Network {

using Velmor::Route;

/// The backend identifier of a route that is configured and not listed by a router.
inline constexpr int kConfiguredBackendId = 1;

/// Holds the route that the last successful refresh chose. Safe from any thread.
class IRouteProvider {
public:
    virtual ~IRouteProvider() = default;

    virtual std::optional<Route> GetRoute() const = 0;
    virtual void SetRoute(std::optional<Route> route) = 0;

    /// Raises `MissingValueError` before a route has been chosen.
    Route RequireRoute() const;
};

class RouteProvider final : public IRouteProvider {
public:
    std::optional<Route> GetRoute() const override;
    void SetRoute(std::optional<Route> route) override;

private:
    mutable std::mutex _mutex;
    std::optional<Route> _route;
};

}  // namespace Code::Network
