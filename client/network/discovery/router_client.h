/*
 * Declares the router client, which joins the request sender to the configured router URL and
 * offers the result as a server list. It keeps no list between calls.
 */
#pragma once

#include "framework/routing/router_messages.h"

namespace Velmor {
class IRequestSender;
class IVelmorLogger;
}  // namespace Velmor

namespace Code::Network {

class INetworkConfiguration;

/// Talks to the configured router.
class RouterClient final : public Velmor::IRouterClient, public Base::TaskScope {
public:
    RouterClient(Velmor::IRequestSender& requestSender, Velmor::IVelmorLogger& logger,
                 const INetworkConfiguration& networkConfig)
        : _requestSender(requestSender), _logger(logger), _networkConfig(networkConfig) {}

    Base::Task<std::optional<Velmor::EntityDictionary<Velmor::ServerInfo>>> GetServerInfoList(bool actualOnly) override;

private:
    // The three references are borrowed, so their objects must outlive this client and its running
    // requests.
    Velmor::IRequestSender& _requestSender;
    Velmor::IVelmorLogger& _logger;
    const INetworkConfiguration& _networkConfig;
};

}  // namespace Code::Network
