/*
 * Turns the static data of a battle into the limits for a room's records. With 4 seats, 6
 * characters on the map and 20 loot points, it gives 8 players, 14 live and 14 dead characters and
 * 20 scene objects.
 */
#include "client/battle/repositories/room_capacity.h"

#include <algorithm>

#include "shared/model/storage/storage_helpers.h"

namespace Code::Battle {

using namespace Shared::Data;

RoomCapacity RoomCapacity::Of(const DataStorage& storage) {
    // A negative parameter counts as no seats, so no limit falls below zero.
    const int seats = std::max(0, StorageHelpers::GetParameterValue<int>(storage, GlobalParameterNames::MaxPlayers));
    const auto map = storage.Maps.begin();
    const int lootPoints = map == storage.Maps.end() ? 0 : map->LootSPawnPoints.Count();
    const int liveCharacters = 2 * seats + storage.CharactersOnMap.Count();
    return {.Players = 2 * seats,
            .LiveCharacters = liveCharacters,
            .SceneObjects = lootPoints,
            .DeadCharacters = liveCharacters};
}

}  // namespace Code::Battle
