/*
 * Stocks the map's loot points and refills them after their loot is taken. SpawnAll rolls each
 * point's chance, and SpawnOnPoint draws one item by weight, adds it to the scene and links object
 * and point in two maps. LootTaken follows the reverse map from the object back to its point and
 * schedules SpawnOnPoint again.
 */
#include "shared/rules/loot/loot_spawn_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/messages/enum_text.h"
#include "shared/model/random/rewards_helper.h"

namespace Shared::Gameplay {

using namespace Data;

void LootSpawnManager::LootTaken(int sceneObjectIndex) {
    // Looks up and removes in one step. The result is empty for an object that came from no point,
    // and for one already reported as taken.
    const auto taken = _lootOnSpawnsReversed.extract(sceneObjectIndex);
    if (!taken) return;
    const int pointId = taken.mapped();
    _lootOnSpawns[pointId].reset();

    const auto point = _catalogue.Storage()->LootSpawnPoints[pointId];
    if (!point) return _logger.Error(fmt::format("Can not find spawn {}", pointId));
    // The task outlives this call, so it captures `point` by copy. A refill doesn't roll the
    // point's chance again, and a point without a delay stays empty.
    if (point->RespawnDelayMs) _taskScheduler.Schedule([this, point] { SpawnOnPoint(*point); }, *point->RespawnDelayMs);
}

void LootSpawnManager::SpawnAll() {
    for (const LootSpawnPoint& point : Base::Required(_gameParametersProvider.Map(), "map").LootSPawnPoints) {
        // A chance of 30 fills the point on a roll of 30 but not on 31. Raft points are skipped
        // before the roll and use up no random number.
        if (!point.IsRaftSpawnPoint && point.FilledPercent >= _randomProvider.NextPercent()) SpawnOnPoint(point);
    }
}

void LootSpawnManager::SpawnOnPoint(const LootSpawnPoint& spawn) {
    if (spawn.LootSpawnParameters.empty()) return;
    const std::optional<int> id = DrawParameter(spawn);
    if (!id) return _logger.Error(fmt::format("Error getting equipment for spawn point {}", spawn.Id));
    const auto item = std::ranges::find(spawn.LootSpawnParameters, *id, &LootSpawnParameters::Id);
    if (item == spawn.LootSpawnParameters.end())
        return _logger.Error(fmt::format("Can not spawn loot with param {}", *id));

    // The type and the item id are checked before anything is added, so a bad entry leaves no
    // object in the scene and no link.
    const bool isPickUp = item->ItemType == GameItemType::PickUp;
    if (!isPickUp && item->ItemType != GameItemType::LootBox) {
        return _logger.Error(fmt::format("Can not spawn loot {}", Velmor::EnumText(item->ItemType)));
    }
    if (!item->ItemId) return _logger.Error(fmt::format("Can not spawn loot with param {} - itemId == null", *id));

    const Position position(spawn.PositionX, spawn.PositionY, spawn.PositionZ);
    const int index =
        isPickUp ? _sceneObjects.AddPickUp(*item->ItemId, position) : _sceneObjects.AddLootBox(*item->ItemId, position);
    // Write both maps together: without the reverse entry LootTaken would ignore the object, and
    // its point would never refill.
    _lootOnSpawns[spawn.Id] = index;
    _lootOnSpawnsReversed[index] = spawn.Id;
}

std::optional<int> LootSpawnManager::DrawParameter(const LootSpawnPoint& spawn) {
    // The draw breaks ties by order.
    auto shuffled = spawn.LootSpawnParameters;
    // Shuffles a copy, since the point's own list is const and is searched again by id after the
    // draw.
    ListExtensions::Shuffle(shuffled);
    try {
        Base::OrderedMap<int, int> weights;
        for (const LootSpawnParameters& parameters : shuffled) weights.Add(parameters.Id, parameters.SpawnWeight);
        return RewardsHelper::PickRandomItem(weights, _randomProvider.GetRandom());
    } catch (const Base::Error&) {
        // An error while weighing or drawing becomes an empty result, which SpawnOnPoint logs. One
        // bad point therefore doesn't keep SpawnAll from the rest.
        return std::nullopt;
    }
}

}  // namespace Shared::Gameplay
