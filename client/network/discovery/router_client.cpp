/*
 * Fetches the server list from the router through the shared request sender. The URL is read from
 * the configuration on each call, so a later call sees a changed one.
 */
#include "client/network/discovery/router_client.h"

#include <fmt/format.h>

#include "client/network/configuration/network_configuration.h"
#include "client/network/peer/request_sender.h"
#include "framework/logging/logger.h"

namespace Code::Network {

using namespace Velmor;

Base::Task<std::optional<EntityDictionary<ServerInfo>>> RouterClient::GetServerInfoList(bool actualOnly) {
    auto response = co_await _requestSender.SendRequest<GetServerInfoListResponse>(
        _networkConfig.RouterUrl(), GetServerInfoListRequest(actualOnly));
    if (response.Success()) co_return std::move(response.ServerInfoList);

    // A failed response is logged and becomes none, which callers can tell from a successful but
    // empty list.
    _logger.Error(fmt::format("BackendProvider error: error getting backends {}|{}", ToString(response.ResultCode),
                              response.Message));
    co_return std::nullopt;
}

}  // namespace Code::Network
