/*
 * Prepares the static data of a battle and fights in it. The map methods edit the tables that
 * `Storage` returns, starting the game if it isn't running, so they belong before the battle that
 * is to use them. `Attack` works on a running battle instead, through the driver's stepping.
 */
#include "tests/client/app/battle_harness.h"

#include "client/battle/npc/s_target_component.h"
#include "client/services/start/file_storage_provider.h"

namespace Testing {

using namespace Code::Battle;
using namespace Code::Services;
using namespace Shared::Data;

namespace {

template <class Row>
int NextId(const Velmor::EntityDictionary<Row>& rows) {
    // One past the highest rather than the count, so gaps do no harm: 1, 2 and 7 give 8, and an
    // empty table gives 1.
    int highest = 0;
    for (const Row& row : rows) highest = std::max(highest, row.Id);
    return highest + 1;
}

}  // namespace

std::unique_ptr<BattleHarness> BattleHarness::AddPlayer() const {
    return std::unique_ptr<BattleHarness>(new BattleHarness(this));
}

DataStorage& BattleHarness::Storage() {
    if (!IsRunning()) Start();
    return *Service<IFileStorageProvider>().Get();
}

void BattleHarness::ClearMap() {
    DataStorage& storage = Storage();
    storage.CharactersOnMap.Clear();
    storage.LootSpawnPoints.Clear();
    storage.LootSpawnParameters.Clear();
    // The points are moved, not removed, so whichever one is picked gives the same place.
    for (SpawnPoint& point : storage.SpawnPoints) {
        point.PositionX = kSpawnPoint.x;
        point.PositionZ = kSpawnPoint.z;
    }
    storage.FillRelatedEntities();
}

void BattleHarness::PlaceCharacter(int characterId, Vector3 position) {
    auto& rows = Storage().CharactersOnMap;
    CharacterOnMap row;
    row.Id = NextId(rows);
    row.CharacterId = characterId;
    // The height is dropped: {4, 0, 6} is stored as X 4 and Z 6.
    row.PositionX = position.x;
    row.PositionZ = position.z;
    rows.Add(row);
}

void BattleHarness::PlaceLoot(GameItemType type, int itemId, Vector3 position) {
    DataStorage& storage = Storage();
    LootSpawnPoint point;
    point.Id = NextId(storage.LootSpawnPoints);
    point.MapId = storage.Maps.begin()->Id;
    point.PositionX = position.x;
    point.PositionZ = position.z;
    point.FilledPercent = 100;
    storage.LootSpawnPoints.Add(point);

    LootSpawnParameters loot;
    loot.Id = NextId(storage.LootSpawnParameters);
    // Ties the parameters to the point above, whose id must be settled first. Being the point's
    // only row, it competes with no other weight.
    loot.LootSpawnPointId = point.Id;
    loot.ItemType = type;
    loot.ItemId = itemId;
    loot.SpawnWeight = 1;
    storage.LootSpawnParameters.Add(loot);
    storage.FillRelatedEntities();
}

void BattleHarness::Attack(const Character& target) {
    const STargetComponent& me = STargetComponent::Of(Me());
    // The position is asked for anew through the lambda, so a target that moves is still followed.
    if (!Pursue([&] { return PositionOf(target); }, [&] { return me.InAttack(); }))
        throw Base::Error("No attack began");
    if (!StepUntil([&] { return !me.InAttack(); })) throw Base::Error("The attack did not end");
}

}  // namespace Testing
