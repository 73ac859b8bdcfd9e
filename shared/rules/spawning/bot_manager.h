#pragma once

#include <map>

#include "framework/scheduling/task_scheduler.h"
#include "shared/model/random/random.h"
#include "shared/rules/room/catalogue.h"
#include "shared/rules/room/game_mode_manager.h"
#include "shared/rules/state/player_repository.h"

namespace Shared::Gameplay {

/// Computer-driven players, each of which a human player's client drives.
class IBotManager {
public:
    virtual ~IBotManager() = default;

    /// Adds none when the catalogue has no bot configurations.
    virtual Base::Task<> AddBots(int count) = 0;
    /// With `spawnOneByOne`, a pass ends at the first bot that isn't playing.
    virtual void Start(int tickIntervalMs, bool spawnOneByOne) = 0;
    virtual void Stop() = 0;
};

class BotManager final : public IBotManager, public Base::TaskScope {
public:
    BotManager(IPlayerRepository& players, Velmor::ITaskScheduler& taskScheduler,
               const IGameModeManager& gameModeManager, const Catalogue& catalogue)
        : _players(players), _taskScheduler(taskScheduler), _gameModeManager(gameModeManager), _catalogue(catalogue) {}

    Base::Task<> AddBots(int count) override;
    void Start(int tickIntervalMs, bool spawnOneByOne) override;
    void Stop() override;

private:
    void AddBot(const Data::BotConfig& config);
    void Tick(bool spawnOneByOne);
    bool HasHumanController(int botIndex) const;

    IPlayerRepository& _players;
    Velmor::ITaskScheduler& _taskScheduler;
    const IGameModeManager& _gameModeManager;
    const Catalogue& _catalogue;
    Data::Random _rnd;
    /// The driving player's index by the bot's.
    std::map<int, int> _controlledBy;
    Velmor::PendingTaskHandle _botManagerTickTask;
};

}  // namespace Shared::Gameplay
