#pragma once

#include "engine/scene/component.h"

namespace Code::Network {
class IConnectionStatusProvider;
class IRoomApi;
}  // namespace Code::Network

namespace Code::Battle {

class IConnectedStatusRefresher {
public:
    virtual ~IConnectedStatusRefresher() = default;
};

/// Sends the room a heartbeat every second, for as long as the client is in it.
class ConnectedStatusRefresher final : public Engine::Component, public IConnectedStatusRefresher {
public:
    static void Describe(Engine::Schema<ConnectedStatusRefresher>& schema);

private:
    static constexpr float SEND_INTERVAL = 1.0f;

    void Update() override;

    Engine::Injected<Network::IRoomApi> _roomApi;
    Engine::Injected<Network::IConnectionStatusProvider> _connectionStatusProvider;
    float _lastSentTime = 0;
};

}  // namespace Code::Battle
