/*
 * Declares the battle's reactions to a live character being added, changed or removed, and to a
 * death being recorded. Three of the four processors take a set of record indexes. The one for
 * changes takes a map from a character's index to the fields that were set, which UpdatesReceiver
 * fills while it writes the new values into the records. The processors declare no battle state of
 * their own, only injected services, and the three for live characters all inject the leaderboard
 * service.
 */
#pragma once

#include "client/battle/repositories/synced_repository.h"
#include "client/battle/updates/change_processor.h"

namespace Code::Network {
class IRoomApi;
}
namespace Code::Services {
class IPanelController;
class IProjectStatsProvider;
class IVibrationService;
}  // namespace Code::Services

namespace Code::Battle {

class Character;
class ICharacterLevelManager;
class ICharacterManager;
class IGameFinishService;
class IGameLoopProcessor;
class IGameStatsProvider;
class IGuiDataEventsReceiver;
class IHealthManager;
class ILeaderboardService;
class IMyRoomInfoProvider;
class IParticlesInvoker;
class IPlayerCharacterStatsProvider;

// These empty interfaces give each kind of change a type of its own, so that a class can inject
// the one it needs even where the Invoke signatures are the same.
class ILiveCharacterInsertedProcessor : public IIndexesProcessor {};
class ILiveCharacterUpdatedProcessor : public IChangesProcessor {};
class ILiveCharacterDeletedProcessor : public IIndexesProcessor {};
class IDeadCharacterInsertedProcessor : public IIndexesProcessor {};

/// Enters characters in the leaderboard, and begins the own character's life.
class LiveCharacterInsertedProcessor final : public ILiveCharacterInsertedProcessor {
public:
    static void Describe(Engine::Schema<LiveCharacterInsertedProcessor>& schema);

    void Invoke(const Indexes& indexes) override;

private:
    void OnMyCharacterInserted();

    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<ILiveCharacterRepository> _liveCharacterRepository;
    Engine::Injected<IDeadCharacterRepository> _deadCharacterRepository;
    Engine::Injected<IPlayerCharacterStatsProvider> _playerCharacterStatsProvider;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    Engine::Injected<Network::IRoomApi> _roomApi;
    Engine::Injected<ILeaderboardService> _leaderboardService;
    Engine::Injected<IGuiDataEventsReceiver> _guiDataEventsReceiver;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
};

/// Shows changes of health, experience, tiredness and ownership.
class LiveCharacterUpdatedProcessor final : public ILiveCharacterUpdatedProcessor {
public:
    static void Describe(Engine::Schema<LiveCharacterUpdatedProcessor>& schema);

    // UpdatesReceiver calls this once per event, so the map is empty when no field was set, and a
    // character without a set field has no entry. The records already hold the new values by then;
    // the old ones can't be read from them.
    void Invoke(const ChangeMap& fieldIndexes) override;

private:
    // Handles one field of one character. The fields that UpdatesReceiver can note are current and
    // maximum health, points, damage, experience, tiredness and the owning player.
    void UpdateComponent(Character& character, Shared::Data::ChangeFieldIndexes field);
    void RefreshMyHealth(Character& character);

    Engine::Injected<IHealthManager> _healthManager;
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<ICharacterLevelManager> _characterLevelManager;
    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<ILiveCharacterRepository> _liveCharacterRepository;
    Engine::Injected<ILeaderboardService> _leaderboardService;
    Engine::Injected<IGuiDataEventsReceiver> _guiDataEventsReceiver;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
};

/// Takes characters off the leaderboard.
class LiveCharacterDeletedProcessor final : public ILiveCharacterDeletedProcessor {
public:
    static void Describe(Engine::Schema<LiveCharacterDeletedProcessor>& schema);

    void Invoke(const Indexes& indexes) override;

private:
    // No repository is injected here, so the work has to be done from the indexes alone.
    Engine::Injected<ILeaderboardService> _leaderboardService;
    Engine::Injected<IGuiDataEventsReceiver> _guiDataEventsReceiver;
};

/// Takes dead characters out of the scene. The own character's death loses the battle.
class DeadCharacterInsertedProcessor final : public IDeadCharacterInsertedProcessor {
public:
    static void Describe(Engine::Schema<DeadCharacterInsertedProcessor>& schema);

    void Invoke(const Indexes& indexes) override;

private:
    void RemoveFromScene(int characterIndex);
    // Takes the record and not just an index, since the record names the killer's character,
    // player and equipment and the reason for the death.
    void CountDeath(const Shared::Data::DeadCharacterDataLight& dead);
    void OnMyDeath(const Shared::Data::DeadCharacterDataLight& dead);

    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IDeadCharacterRepository> _deadCharacterRepository;
    Engine::Injected<IGameStatsProvider> _gameStatsProvider;
    Engine::Injected<IGameFinishService> _gameFinishService;
    Engine::Injected<IGameLoopProcessor> _gameLoopProcessor;
    Engine::Injected<Services::IVibrationService> _vibrationService;
    Engine::Injected<IParticlesInvoker> _particlesInvoker;
    Engine::Injected<IGuiDataEventsReceiver> _guiDataEventsReceiver;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
};

}  // namespace Code::Battle
