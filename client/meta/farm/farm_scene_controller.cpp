/*
 * Runs the farm scene in three steps: it initializes the services, spawns the character and opens
 * the panels, and later flushes what it used. Members used here but not declared in this class,
 * such as _panelController, come from HomeSceneController.
 */
#include "client/meta/farm/farm_scene_controller.h"

#include "client/battle/panels/controls_panel.h"
#include "client/meta/buildings/building_progress_service.h"
#include "client/meta/buildings/building_provider.h"
#include "client/meta/buildings/building_service.h"
#include "client/meta/buildings/building_zone_service.h"
#include "client/meta/farm/farm_overlay_panel.h"
#include "client/meta/farm_character/farm_character_manager.h"
#include "client/services/economy/shop_item_provider.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/engine.h"

namespace Code::Meta {

void FarmSceneController::Describe(Engine::Schema<FarmSceneController>& schema) {
    // Inherit brings in what the base describes, so only this class's own five injected members
    // are listed. A new one has to be added here as well as in the header.
    schema.Inherit<HomeSceneController>().Inject(
        &FarmSceneController::_farmCharacterManager, &FarmSceneController::_buildingService,
        &FarmSceneController::_buildingProvider, &FarmSceneController::_buildingZoneService,
        &FarmSceneController::_buildingProgressService);
}

Base::Task<bool> FarmSceneController::InitializeChild() {
    // Each service finishes before the next one starts. The results are not looked at, so this
    // returns true unless an exception leaves it.
    co_await _characterImageProvider->Initialize();
    co_await _selectedCharacterProvider->Initialize();
    co_await _buildingProvider->Initialize();
    co_await _buildingService->Initialize();
    co_await _buildingZoneService->Initialize();
    co_await _buildingProgressService->Initialize();
    co_return true;
}

Base::Task<> FarmSceneController::OpenScene() {
    // Spawning comes first and is not awaited: by the time either panel opens, MyCharacter is set
    // and the camera has its target.
    _farmCharacterManager->SpawnCharacter();
    co_await _panelController->Open<Battle::ControlsPanel>(/*isInStack=*/true);
    co_await _panelController->Open<FarmOverlayPanel>(/*isInStack=*/true);
}

void FarmSceneController::FlushChild() {
    // Covers every service that InitializeChild initializes; one added there needs its flush here
    // too.
    _selectedCharacterProvider->Flush();
    _shopItemProvider->Flush();
    _characterImageProvider->Flush();
    _buildingProvider->Flush();
    _buildingService->Flush();
    _buildingZoneService->Flush();
    _buildingProgressService->Flush();
}

}  // namespace Code::Meta
