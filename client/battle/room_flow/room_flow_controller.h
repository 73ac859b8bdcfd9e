/*
 * Declares the controller that starts and stops the services of one room. The public `Initialize`
 * and `Flush` come from `RoomManagerBase`, which checks the connection and then calls the private
 * overrides here.
 */
#pragma once

#include <optional>

#include "client/battle/room_flow/room_manager_base.h"

namespace Code::Services {
class IAnalyticsService;
}

namespace Code::Battle {

class ICharacterUpdateManager;
class IDisconnectManager;
class IGameLoopProcessor;
class IPlayerManager;
class IServerTimeManager;
class ISpawnManager;
class IUpdatesReceiver;

/// Starts the services that need a room, in order, and completes when the own character has spawned.
class IRoomFlowController : public virtual Services::IInitializable {};

// Both bases derive virtually from `IInitializable`, so there is a single such base, and the final
// `Initialize` and `Flush` of `RoomManagerBase` also serve calls made through
// `IRoomFlowController`.
class RoomFlowController final : public RoomManagerBase, public IRoomFlowController {
public:
    static void Describe(Engine::Schema<RoomFlowController>& schema);

private:
    Base::Task<bool> InitializeChild() override;
    void FlushChild() override;

    // Gives the first failure, with a message for the log.
    Base::Task<Services::Result> InitializeServices();
    // Absent when the request fails or the time is out of bounds; the reason has been logged by
    // then.
    Base::Task<std::optional<float>> GetServerTime();

    Engine::Injected<IServerTimeManager> _serverTimeManager;
    Engine::Injected<IUpdatesReceiver> _updatesReceiver;
    Engine::Injected<IDisconnectManager> _disconnectManager;
    Engine::Injected<IPlayerManager> _playerManager;
    Engine::Injected<ICharacterUpdateManager> _characterUpdateManager;
    Engine::Injected<ISpawnManager> _spawnManager;
    Engine::Injected<IGameLoopProcessor> _gameLoopProcessor;
    Engine::Injected<Services::IAnalyticsService> _analyticsService;
};

}  // namespace Code::Battle
