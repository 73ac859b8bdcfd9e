/*
 * Takes a battle's milestones in order: the first spawn, then deaths and respawns, then the
 * finish. The class has no counters or times among its own fields; they live in the injected
 * providers, where other services can read them.
 */
#pragma once

#include <string>

#include "base/task.h"
#include "client/services/stats/game_result.h"
#include "engine/container/injected.h"

namespace Engine {
class Clock;
}
namespace Shared::Data {
class IStorageContainer;
}
namespace Code::Services {
class IAnalyticsService;
class ICurrentStageProvider;
class IFpsProvider;
class IPingProvider;
class IProjectStatsProvider;
class ISelectedCharacterProvider;
}  // namespace Code::Services

namespace Code::Battle {

class IActiveBossProvider;
class IGameStatsProvider;
class IMyRoomInfoProvider;
class IPlayerCharacterStatsProvider;
class IRepositoryContainer;
class IScoreService;

/// Marks a battle's milestones in the project's statistics, and reports its start and its finish to analytics.
class IGameLoopProcessor {
public:
    virtual ~IGameLoopProcessor() = default;

    // Counts a new game, refills the free respawns and opens round 1, so a second call in one
    // battle would count it twice.
    virtual void OnFistPlayerSpawned() = 0;
    // Adds one to the round number stored in the statistics, so the first spawn must have set it.
    virtual void OnPlayerRespawn() = 0;
    // Records a lost round without ending the battle; a respawn may follow.
    virtual void OnPlayerDie() = 0;
    /// Completes at once.
    virtual Base::Task<> OnGameFinish(Services::GameEndResult result, Services::GameFinishReason reason) = 0;
};

class GameLoopProcessor final : public IGameLoopProcessor, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<GameLoopProcessor>& schema);

    void OnFistPlayerSpawned() override;
    void OnPlayerRespawn() override;
    void OnPlayerDie() override;
    Base::Task<> OnGameFinish(Services::GameEndResult result, Services::GameFinishReason reason) override;

    /// Always 0: characters carry no chests.
    int GetPlayerChests() const;

private:
    // Also puts the dead reason back to Disconnect, so that the last round's death does not carry
    // over.
    void StartRound(int number);
    // Only stores values, and a second call replaces those of the first.
    void FinishRound(Services::GameEndResult result, Services::GameFinishReason reason);
    void ReportLevelStart() const;
    // Expects FinishRound to have run.
    void ReportLevelFinish() const;

    int PlayerCount() const;
    // Follows the selected character's stage family, whereas the hammer reward goes by the Raw
    // one.
    int StageNumber() const;
    // The text is sent to analytics as it stands, so changing it changes the reported data.
    std::string GameType() const;

    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    Engine::Injected<Services::IAnalyticsService> _analyticsService;
    Engine::Injected<Services::IPingProvider> _pingProvider;
    Engine::Injected<Services::IFpsProvider> _fpsProvider;
    Engine::Injected<Services::ICurrentStageProvider> _currentStageProvider;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<IPlayerCharacterStatsProvider> _playerCharacterStatsProvider;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IGameStatsProvider> _gameStatsProvider;
    Engine::Injected<IScoreService> _scoreService;
    Engine::Injected<IActiveBossProvider> _activeBossProvider;
    // Times both ends of a round, which keeps them comparable.
    Engine::Injected<Engine::Clock> _clock;
};

}  // namespace Code::Battle
