#pragma once

#include <string>

#include "client/services/lifecycle/initializable.h"
#include "client/services/scenes/scene_controller_base.h"

namespace Code::Network {
class ClientStorageContainer;
class IAppMetaPeerFactory;
class IClientPlayerStorage;
class IConnectionStatusProvider;
class ICurrentSessionProvider;
class IRoomApi;
class IRoutesContainer;
}  // namespace Code::Network
namespace Code::Services {
class IActiveStageService;
class IAnalyticsService;
class IFileStorageProvider;
class IFpsProvider;
class IPanelController;
class IPingProvider;
class IProjectStatsProvider;
class ISelectedCharacterProvider;
}  // namespace Code::Services
namespace Velmor {
class IVelmorLogger;
}

namespace Code::Battle {

class IActiveBossProvider;
class IAttackHandler;
class IComboService;
class IConnectedStatusRefresher;
class IGameFinishService;
class IItemPickedUpHandler;
class IMyRoomInfoProvider;
class IPlayerCharacterStatsProvider;
class IQuestGiver;
class IQuestTracker;
class IRepositoryContainer;
class IRepositoryInitializedProcessor;
class IRoomFlowController;
class IScoreService;

/// Takes the battle from the loaded scene to the own character's first step: connects, fills the repositories, starts
/// the room's services and sets the stage's goal. However that ends, the loading screen goes: a start that fails, or
/// hasn't finished thirty seconds after joining, leaves the room and opens the disconnect panel.
class GameSceneController final : public Services::SceneControllerBase {
public:
    static constexpr const char* MATCHMAKING_SUCCESS_RESULT = "Success";
    static constexpr int ConnectTriesCount = 3;

    static void Describe(Engine::Schema<GameSceneController>& schema);

private:
    Base::Task<> Initialize() override;
    Base::Task<bool> InitializeChild() override;
    void FlushChild() override;

    Base::Task<bool> ConnectWithRetries();
    Base::Task<> Connect();
    Base::Task<bool> RefreshRoute();
    void SetupStorageFromFile();

    /// Raises when the start-up takes too long, and stops it.
    Base::Task<bool> StartBattleInTime();
    Base::Task<bool> StartBattle(Base::TaskScope& startUp);
    Base::Task<Services::Result> InitializeServices();
    void PrepareGame();
    Base::Task<> Abandon();

    void BeginStep(const char* step);
    void SendMatchmakingAnalytics(const std::string& result);

    Engine::Ref<Engine::Node> _loader;

    Engine::Injected<Network::IRoomApi> _roomApi;
    Engine::Injected<Network::IConnectionStatusProvider> _connectionStatusProvider;
    Engine::Injected<Network::IRoutesContainer> _routesContainer;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Network::IAppMetaPeerFactory> _appMetaPeerFactory;
    Engine::Injected<Network::ICurrentSessionProvider> _sessionProvider;
    Engine::Injected<Network::ClientStorageContainer> _storageContainer;
    Engine::Injected<Velmor::IVelmorLogger> _logger;

    Engine::Injected<Services::IAnalyticsService> _analyticsService;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<Services::IPingProvider> _pingProvider;
    Engine::Injected<Services::IFpsProvider> _fpsProvider;
    Engine::Injected<Services::IActiveStageService> _activeStageService;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    Engine::Injected<Services::IFileStorageProvider> _fileStorageProvider;
    Engine::Injected<Services::IPanelController> _panelController;

    Engine::Injected<IRoomFlowController> _roomFlowController;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<IMyRoomInfoProvider> _roomInfo;
    Engine::Injected<IRepositoryInitializedProcessor> _repositoryInitializedProcessor;
    Engine::Injected<IPlayerCharacterStatsProvider> _playerCharacterStatsProvider;
    Engine::Injected<IItemPickedUpHandler> _itemPickedUpHandler;
    Engine::Injected<IQuestGiver> _questGiver;
    Engine::Injected<IAttackHandler> _attackHandler;
    Engine::Injected<IQuestTracker> _questTracker;
    Engine::Injected<IScoreService> _scoreService;
    Engine::Injected<IComboService> _comboService;
    Engine::Injected<IActiveBossProvider> _activeBossProvider;
    Engine::Injected<IGameFinishService> _gameFinishService;
    /// Asking for it is what makes the heartbeat.
    Engine::Injected<IConnectedStatusRefresher> _connectedStatusRefresher;

    /// What runs of the start-up once the room is joined.
    Base::TaskScope _startUp;
    /// The step that a connection error is reported under.
    std::string _currentBattleStep;
    float _startConnectionTime = 0;
};

}  // namespace Code::Battle
