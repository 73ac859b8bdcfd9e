#pragma once

#include <map>
#include <optional>

#include "framework/logging/logger.h"
#include "framework/scheduling/task_scheduler.h"
#include "shared/model/random/random.h"
#include "shared/rules/room/catalogue.h"
#include "shared/rules/room/game_parameters_provider.h"
#include "shared/rules/state/scene_objects_repository.h"

namespace Shared::Gameplay {

/// Keeps the map's loot points stocked.
class ILootSpawnManager {
public:
    virtual ~ILootSpawnManager() = default;

    /// Fills each point with its own chance.
    virtual void Start() = 0;
    /// Refills the object's point after the point's delay, if it came from one and that has one.
    virtual void LootTaken(int sceneObjectIndex) = 0;
};

class LootSpawnManager final : public ILootSpawnManager {
public:
    LootSpawnManager(ISceneObjectsRepository& sceneObjects, Data::IRandomProvider& randomProvider,
                     Velmor::IVelmorLogger& logger, const Catalogue& catalogue,
                     const IGameParametersProvider& gameParametersProvider, Velmor::ITaskScheduler& taskScheduler)
        : _sceneObjects(sceneObjects),
          _randomProvider(randomProvider),
          _logger(logger),
          _catalogue(catalogue),
          _gameParametersProvider(gameParametersProvider),
          _taskScheduler(taskScheduler) {}

    void Start() override { SpawnAll(); }
    void LootTaken(int sceneObjectIndex) override;

    void SpawnAll();
    /// Draws one of the point's items by weight. A failure is logged, and leaves the point empty.
    void SpawnOnPoint(const Data::LootSpawnPoint& spawn);

private:
    /// The id of one of the point's parameters.
    std::optional<int> DrawParameter(const Data::LootSpawnPoint& spawn);

    ISceneObjectsRepository& _sceneObjects;
    Data::IRandomProvider& _randomProvider;
    Velmor::IVelmorLogger& _logger;
    const Catalogue& _catalogue;
    const IGameParametersProvider& _gameParametersProvider;
    Velmor::ITaskScheduler& _taskScheduler;
    /// Scene object index by loot point id, and the other way round.
    std::map<int, std::optional<int>> _lootOnSpawns;
    std::map<int, int> _lootOnSpawnsReversed;
};

}  // namespace Shared::Gameplay
