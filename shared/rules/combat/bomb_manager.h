#pragma once

#include <map>

#include "framework/logging/logger.h"
#include "framework/scheduling/task_scheduler.h"
#include "shared/model/time/time_provider.h"
#include "shared/rules/combat/damage_manager.h"
#include "shared/rules/room/catalogue.h"
#include "shared/rules/state/live_character_repository.h"
#include "shared/rules/state/scene_objects_repository.h"

namespace Shared::Gameplay {

/// Fuses and explosions.
class IBombManager {
public:
    virtual ~IBombManager() = default;

    /// Lights the fuse of a bomb, which stays on the map until it explodes. Raises an error when it is lit already.
    virtual void AddBomb(int sceneObjectIndex, int pickupId) = 0;
};

/// A bomb's pick-up gives its damage as `Value1`, its radius as `Value2` and its fuse in milliseconds as `Value3`.
class BombManager final : public IBombManager {
public:
    BombManager(ISceneObjectsRepository& sceneObjects, const Data::ITimeProvider& timeProvider,
                Velmor::ITaskScheduler& taskScheduler, const Catalogue& catalogue, Velmor::IVelmorLogger& logger,
                ILiveCharacterRepository& characters, IDamageManager& damageManager)
        : _sceneObjects(sceneObjects),
          _timeProvider(timeProvider),
          _taskScheduler(taskScheduler),
          _catalogue(catalogue),
          _logger(logger),
          _characters(characters),
          _damageManager(damageManager) {}

    void AddBomb(int sceneObjectIndex, int pickupId) override;

    /// Hurts everyone in range, whoever lit it too.
    void Explode(int sceneObjectIndex);

private:
    ISceneObjectsRepository& _sceneObjects;
    const Data::ITimeProvider& _timeProvider;
    Velmor::ITaskScheduler& _taskScheduler;
    const Catalogue& _catalogue;
    Velmor::IVelmorLogger& _logger;
    ILiveCharacterRepository& _characters;
    IDamageManager& _damageManager;
    /// When each burning bomb was lit, by scene object index.
    std::map<int, Base::DateTime> _bombs;
};

}  // namespace Shared::Gameplay
