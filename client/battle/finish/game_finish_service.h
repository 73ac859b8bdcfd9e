#pragma once

#include "base/task.h"
#include "client/services/stats/game_result.h"
#include "engine/container/injected.h"

namespace Shared::Data {
class IStorageContainer;
}
namespace Code::Services {
class ICurrentStageProvider;
class ICustomSceneManager;
class IPanelController;
class ISelectedCharacterProvider;
class IStageInfoProvider;
}  // namespace Code::Services

namespace Code::Battle {

class IActiveBossProvider;
class IBossBattleService;
class IDisconnectManager;
class IGameLoopProcessor;
class IGameTimerService;
class ILoadMainSceneProcessor;

/// The ways a battle ends for the local player. The first ending wins, and any later one does nothing.
class IGameFinishService {
public:
    virtual ~IGameFinishService() = default;

    virtual Base::Task<> Win() = 0;
    virtual Base::Task<> Lose() = 0;
    /// Goes straight to the farm, without the finish panel.
    virtual Base::Task<> Leave() = 0;
    virtual Base::Task<> MultiplayerWin() = 0;

    /// Stops the battle's timer, and is true for the first caller only. An ending that is played out elsewhere, as a
    /// lost connection is, asks this before it does anything.
    [[nodiscard]] virtual bool TryBeginEnding() = 0;
    /// For a panel that leaves the battle by itself: no ending may begin while its ad is showing.
    void ForgoEnding() { (void)TryBeginEnding(); }
};

class GameFinishService final : public IGameFinishService, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<GameFinishService>& schema);

    Base::Task<> Win() override;
    Base::Task<> Lose() override;
    Base::Task<> Leave() override;
    Base::Task<> MultiplayerWin() override;
    bool TryBeginEnding() override;

    /// What the current Raw stage pays, whichever family is being played; 0 for a number without a stage of its own.
    int GetHammerReward() const;

private:
    Base::Task<> ReportAndDisconnect(Services::GameEndResult result);
    Base::Task<> ShowVictory(int hammerReward);

    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<Services::ICurrentStageProvider> _currentStageProvider;
    Engine::Injected<Services::IStageInfoProvider> _stageInfoProvider;
    Engine::Injected<Services::ICustomSceneManager> _sceneManager;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<IDisconnectManager> _disconnectManager;
    Engine::Injected<IActiveBossProvider> _activeBossProvider;
    Engine::Injected<IBossBattleService> _bossBattleService;
    Engine::Injected<ILoadMainSceneProcessor> _loadMainSceneProcessor;
    Engine::Injected<IGameLoopProcessor> _gameLoopProcessor;
    Engine::Injected<IGameTimerService> _gameTimerService;
    bool _hasEnded = false;
};

}  // namespace Code::Battle
