/*
 * Keeps one optional route behind a mutex and gives out copies, so a caller's route stays intact
 * while another thread replaces the stored one or clears it.
 */
#include "client/network/routes/route_provider.h"

#include "base/errors.h"

namespace Code::Network {

Route IRouteProvider::RequireRoute() const {
    std::optional<Route> route = GetRoute();
    if (!route) throw Base::MissingValueError("_route is null");
    return *std::move(route);
}

std::optional<Route> RouteProvider::GetRoute() const {
    const std::scoped_lock lock(_mutex);
    return _route;
}

void RouteProvider::SetRoute(std::optional<Route> route) {
    const std::scoped_lock lock(_mutex);
    _route = std::move(route);
}

}  // namespace Code::Network
