#pragma once

#include "client/network/peer/request_sender.h"
#include "engine/scene/component.h"

namespace Velmor {
class IVelmorLogger;
}

namespace Code::Network {

class IWebRequester;

/// The client's request sender. The request's session identifier goes out as the caller set it.
class AppRequestSender final : public Engine::Component, public Velmor::IRequestSender {
public:
    static void Describe(Engine::Schema<AppRequestSender>& schema);

private:
    Base::Task<std::optional<std::string>> Post(const std::string& serviceUri, const Velmor::HttpRequestBase& request,
                                                std::shared_ptr<Velmor::HttpResponseBase> response) override;

    Engine::Injected<IWebRequester> _webRequester;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
    Engine::Injected<Velmor::ISerializer> _serializerFactory;
};

}  // namespace Code::Network
