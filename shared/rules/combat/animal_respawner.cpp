/*
 * Schedules the return of a killed animal and, when the time comes, spawns it and announces it to
 * everyone.
 */
#include "shared/rules/combat/animal_respawner.h"

#include <fmt/core.h>

#include "shared/model/room/events.h"

namespace Shared::Gameplay {

using namespace Data;

void AnimalRespawner::ScheduleRespawn(int characterId) {
    const auto storage = _catalogue.Storage();
    std::vector<const CharacterOnMap*> places;
    for (const CharacterOnMap& place : storage->CharactersOnMap) {
        if (place.CharacterId == characterId) places.push_back(&place);
    }
    const auto kind = storage->Characters[characterId];
    // Leaving here also keeps the random pick below from facing an empty list.
    if (places.empty() || !kind) return _logger.Error(fmt::format("Respawn NPC error: no character {}", characterId));

    const CharacterOnMap& place = *places[_randomProvider.Next(0, static_cast<int>(places.size()))];
    // The place is copied into the task, because the tables that hold it may be replaced during
    // the wait.
    _taskScheduler.Schedule([this, place] { Respawn(place); }, kind->RespawnTimeMs);
}

void AnimalRespawner::Respawn(const CharacterOnMap& place) {
    const int index = _collectionsManager.SpawnCharacter(place.CharacterId, place.PositionX, place.PositionZ);
    _sendManager.SendToAll(
        MobSpawnedEvent(RequireCharacter(_characters, index)->GetLightData(), place.PositionX, place.PositionZ));
}

}  // namespace Shared::Gameplay
