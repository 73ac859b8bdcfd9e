/*
 * Keeps the objects lying on the map and reports each insertion and removal to the update manager.
 * The typed `Add` methods only build a record and hand it to `AddSceneObject`, which alone
 * numbers, dates, reports and stores it under the mutex.
 */
#include "shared/rules/state/scene_objects_repository.h"

#include "shared/model/time/time_provider.h"
#include "shared/rules/state/update_managers.h"

namespace Shared::Gameplay {

using namespace Data;

namespace {

// The related id depends on the type: a loot box or pick-up id, a character index for a death box,
// and none for a raft.
SceneObjectData MakeObject(RelatedObjectType type, std::optional<int> relatedItemId, const Position& position) {
    SceneObjectData sceneObject;
    sceneObject.SetRelatedObjectType(type);
    sceneObject.SetRelatedItemId(relatedItemId);
    sceneObject.SetPosition(position);
    return sceneObject;
}

}  // namespace

std::vector<SceneObjectDataLight> SceneObjectsRepository::GetSceneObjectsDataLight() const {
    const std::scoped_lock lock(_mutex);
    std::vector<SceneObjectDataLight> records;
    for (const SceneObjectPtr& object : _sceneObjects.Snapshot()) records.push_back(object->GetSceneObjectLight());
    return records;
}

int SceneObjectsRepository::AddSceneObject(SceneObjectData sceneObject) {
    const std::scoped_lock lock(_mutex);
    // The first object gets 0, the next 1. The counter never goes back, so the index of a removed
    // object isn't given out again.
    const int index = _sceneObjectLastIndex++;
    sceneObject.SetSceneObjectIndex(index);
    sceneObject.CreatedOn = _timeProvider.UtcNow();
    // Has to come before the next line, which moves the object away.
    _updateManager.TrackInsert(sceneObject);
    _sceneObjects.Add(index, std::make_shared<SceneObjectData>(std::move(sceneObject)));
    return index;
}

void SceneObjectsRepository::RemoveSceneObject(int sceneObjectIndex) {
    const std::scoped_lock lock(_mutex);
    // Reports only a removal that took place, so removing the same index twice is reported once.
    if (_sceneObjects.Remove(sceneObjectIndex)) _updateManager.TrackRemove(sceneObjectIndex);
}

SceneObjectPtr SceneObjectsRepository::GetSceneObject(int sceneObjectIndex) const {
    const std::scoped_lock lock(_mutex);
    // The returned pointer shares ownership, so the object stays readable after the lock is
    // released, even if it is then removed.
    return _sceneObjects.Find(sceneObjectIndex);
}

// Takes no lock of its own, and neither do the other typed methods: `AddSceneObject` locks the
// mutex, and a `std::mutex` must not be locked twice by one thread.
int SceneObjectsRepository::AddLootBox(int lootBoxId, const Position& position) {
    return AddSceneObject(MakeObject(RelatedObjectType::LootBox, lootBoxId, position));
}

int SceneObjectsRepository::AddPickUp(int pickUpId, const Position& position) {
    return AddSceneObject(MakeObject(RelatedObjectType::PickUp, pickUpId, position));
}

int SceneObjectsRepository::AddRaft(const Position& position) {
    return AddSceneObject(MakeObject(RelatedObjectType::Raft, std::nullopt, position));
}

int SceneObjectsRepository::AddDeathBox(int characterIndex, const Position& position,
                                        const LootBoxCounts& lootBoxesCollected) {
    SceneObjectData box = MakeObject(RelatedObjectType::DeathBox, characterIndex, position);
    box.LootBoxesCollected = lootBoxesCollected;
    return AddSceneObject(std::move(box));
}

}  // namespace Shared::Gameplay
