/*
 * Declares the store of map objects, which are written once on insertion and then only read or
 * removed. Callers name an object by the index they got when adding it, and read it through a
 * pointer to const.
 */
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "shared/model/battle/state_records.h"
#include "shared/rules/state/record_map.h"

namespace Shared::Gameplay {

class ISceneObjectsUpdateManager;

using SceneObjectPtr = std::shared_ptr<const Data::SceneObjectData>;

/// What lies on the map. Every `Add` returns the new object's index.
class ISceneObjectsRepository {
public:
    virtual ~ISceneObjectsRepository() = default;

    virtual std::vector<Data::SceneObjectDataLight> GetSceneObjectsDataLight() const = 0;
    // Takes the object by value and overwrites its index and creation time, so a caller needn't
    // set them.
    virtual int AddSceneObject(Data::SceneObjectData sceneObject) = 0;
    // An index that isn't there is ignored.
    virtual void RemoveSceneObject(int sceneObjectIndex) = 0;
    /// Null when there is none.
    virtual SceneObjectPtr GetSceneObject(int sceneObjectIndex) const = 0;
    virtual int AddLootBox(int lootBoxId, const Data::Position& position) = 0;
    virtual int AddPickUp(int pickUpId, const Data::Position& position) = 0;
    virtual int AddRaft(const Data::Position& position) = 0;
    // The box refers to its character by index and takes along the counts of what that character
    // had collected.
    virtual int AddDeathBox(int characterIndex, const Data::Position& position,
                            const Data::LootBoxCounts& lootBoxesCollected) = 0;
};

/// Safe without the room's lock, which a raft's countdown doesn't hold: a stored object never changes.
class SceneObjectsRepository final : public ISceneObjectsRepository {
public:
    // Both references have to outlive the repository.
    SceneObjectsRepository(const Data::ITimeProvider& timeProvider, ISceneObjectsUpdateManager& updateManager)
        : _timeProvider(timeProvider), _updateManager(updateManager) {}

    std::vector<Data::SceneObjectDataLight> GetSceneObjectsDataLight() const override;
    int AddSceneObject(Data::SceneObjectData sceneObject) override;
    void RemoveSceneObject(int sceneObjectIndex) override;
    SceneObjectPtr GetSceneObject(int sceneObjectIndex) const override;
    int AddLootBox(int lootBoxId, const Data::Position& position) override;
    int AddPickUp(int pickUpId, const Data::Position& position) override;
    int AddRaft(const Data::Position& position) override;
    int AddDeathBox(int characterIndex, const Data::Position& position,
                    const Data::LootBoxCounts& lootBoxesCollected) override;

private:
    const Data::ITimeProvider& _timeProvider;
    ISceneObjectsUpdateManager& _updateManager;

    // Mutable, so that the const readers can lock it too. It guards the map and the counter below,
    // as `RecordMap` does no locking itself.
    mutable std::mutex _mutex;
    RecordMap<Data::SceneObjectData> _sceneObjects;
    int _sceneObjectLastIndex = 0;
};

}  // namespace Shared::Gameplay
