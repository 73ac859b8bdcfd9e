/*
 * Declares a respawner that turns each successful request into one delayed task. It keeps no list
 * of what is pending: the task itself carries the place. All its members are references, so the
 * services must outlive it, and it must outlive its tasks, which call back into it.
 */
#pragma once

#include "framework/logging/logger.h"
#include "framework/scheduling/task_scheduler.h"
#include "shared/model/random/random.h"
#include "shared/rules/host/host_apis.h"
#include "shared/rules/room/catalogue.h"
#include "shared/rules/state/live_character_repository.h"
#include "shared/rules/state/runtime_collections_manager.h"

namespace Shared::Gameplay {

/// Brings a killed animal's kind back, after the kind's respawn time, at one of its places on the map.
class AnimalRespawner {
public:
    AnimalRespawner(Velmor::ITaskScheduler& taskScheduler, const Catalogue& catalogue, Velmor::IVelmorLogger& logger,
                    ISendManagerApi& sendManager, ILiveCharacterRepository& characters,
                    IRuntimeCollectionsManager& collectionsManager, Data::IRandomProvider& randomProvider)
        : _taskScheduler(taskScheduler),
          _catalogue(catalogue),
          _logger(logger),
          _sendManager(sendManager),
          _characters(characters),
          _collectionsManager(collectionsManager),
          _randomProvider(randomProvider) {}

    // The place is drawn at random now, not when the time is up. An unknown kind, or one without a
    // place, is logged and nothing is scheduled.
    void ScheduleRespawn(int characterId);

private:
    void Respawn(const Data::CharacterOnMap& place);

    Velmor::ITaskScheduler& _taskScheduler;
    const Catalogue& _catalogue;
    Velmor::IVelmorLogger& _logger;
    ISendManagerApi& _sendManager;
    ILiveCharacterRepository& _characters;
    IRuntimeCollectionsManager& _collectionsManager;
    Data::IRandomProvider& _randomProvider;
};

}  // namespace Shared::Gameplay
