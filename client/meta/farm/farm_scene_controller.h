/*
 * Declares the farm's version of HomeSceneController: the overrides are private, so outside code
 * reaches them through the base, which decides when they run.
 */
#pragma once

#include "client/meta/menu/home_scene_controller.h"

namespace Code::Meta {

class IBuildingProgressService;
class IBuildingProvider;
class IBuildingService;
class IBuildingZoneService;
class IFarmCharacterManager;

/// Starts the farm, where the player lands after start-up and after every battle.
class FarmSceneController final : public HomeSceneController {
public:
    static void Describe(Engine::Schema<FarmSceneController>& schema);

private:
    Base::Task<bool> InitializeChild() override;
    Base::Task<> OpenScene() override;
    void FlushChild() override;

    // The interfaces are bound in FarmSceneInstaller, so forward declarations are enough here and
    // an implementation can change without touching this class.
    Engine::Injected<IFarmCharacterManager> _farmCharacterManager;
    Engine::Injected<IBuildingService> _buildingService;
    Engine::Injected<IBuildingProvider> _buildingProvider;
    Engine::Injected<IBuildingZoneService> _buildingZoneService;
    Engine::Injected<IBuildingProgressService> _buildingProgressService;
};

}  // namespace Code::Meta
