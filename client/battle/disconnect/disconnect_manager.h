#pragma once

#include <memory>
#include <mutex>

#include "client/services/lifecycle/initializable.h"
#include "engine/scene/component.h"

namespace Code::Network {
class IConnectionStatusProvider;
class IRoomApi;
}  // namespace Code::Network
namespace Code::Services {
class IPanelController;
}

namespace Code::Battle {

class IGameFinishService;
class IGameLoopProcessor;

/// Tells leaving a room from losing it. A lost room ends the battle and opens the disconnect panel.
class IDisconnectManager : public Services::IInitializable {
public:
    /// Leaves the room, and completes when the connection reports that; at once when there is no room to leave.
    virtual Base::Task<> Disconnect() = 0;
    /// The connection's own signal, which may be raised on any thread.
    virtual Base::Signal<>& OnDisconnectedFromRoom() = 0;
};

class DisconnectManager final : public Engine::Component, public IDisconnectManager {
public:
    static void Describe(Engine::Schema<DisconnectManager>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override;

    Base::Task<> Disconnect() override;
    Base::Signal<>& OnDisconnectedFromRoom() override;

private:
    /// All that the reporting thread touches. It is shared, since a report may overlap the scene's end.
    struct Reports {
        std::mutex Mutex;
        bool BadDisconnected = false;
        bool GoodDisconnected = false;
    };

    void Update() override;
    void OnBadDisconnect();

    Engine::Injected<Network::IRoomApi> _roomApi;
    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<Network::IConnectionStatusProvider> _connectionStatusProvider;
    Engine::Injected<IGameLoopProcessor> _gameLoopProcessor;
    Engine::Injected<IGameFinishService> _gameFinishService;
    const std::shared_ptr<Reports> _reports = std::make_shared<Reports>();
    Base::Connection _listening;
};

}  // namespace Code::Battle
