/*
 * Separates what a claim does for the local player from the manager, which handles the item and
 * the room request. The manager calls `OnSpawn` when an item appears and `OnGatherItem` when the
 * room has granted a claim; the implementation reacts to the second alone.
 */
#pragma once

#include "engine/container/injected.h"

namespace Shared::Data {
class IStorageContainer;
struct PickUp;
struct SceneObjectDataLight;
}  // namespace Shared::Data
namespace Code::Services {
class IPanelController;
class IVibrationService;
}  // namespace Code::Services

namespace Code::Battle {

class ICharacterManager;
class IMyRoomInfoProvider;

/// What a granted claim does on this client alone: the message, the vibration and the speed ivy.
class IGatheringItemProcessor {
public:
    virtual ~IGatheringItemProcessor() = default;

    // Called at the end of the manager's `Spawn`, when the item is already placed and in the
    // repository.
    virtual void OnSpawn(const Shared::Data::SceneObjectDataLight& record) = 0;
    // Not called for a refused claim, nor for items that other characters take.
    virtual void OnGatherItem(const Shared::Data::SceneObjectDataLight& record) = 0;
};

class GatheringItemProcessor final : public IGatheringItemProcessor {
public:
    static void Describe(Engine::Schema<GatheringItemProcessor>& schema);

    void OnSpawn(const Shared::Data::SceneObjectDataLight& /*record*/) override {}
    void OnGatherItem(const Shared::Data::SceneObjectDataLight& record) override;

private:
    void ApplySpeedIvy(const Shared::Data::PickUp& ivy) const;

    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<Services::IVibrationService> _vibrationService;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<ICharacterManager> _characterManager;
};

}  // namespace Code::Battle
