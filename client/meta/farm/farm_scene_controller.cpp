#include "client/meta/farm/farm_scene_controller.h"

#include "client/battle/panels/controls_panel.h"
#include "client/meta/buildings/building_progress_service.h"
#include "client/meta/buildings/building_provider.h"
#include "client/meta/buildings/building_service.h"
#include "client/meta/buildings/building_zone_service.h"
#include "client/meta/farm/farm_overlay_panel.h"
#include "client/meta/farm_character/farm_character_manager.h"
#include "client/meta/profile/first_run_profile.h"
#include "client/network/backend/player_storage.h"
#include "client/services/analytics/analytics_names.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/audio/audio_volume_manager.h"
#include "client/services/economy/shop_item_provider.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/stages/active_stage_service.h"
#include "client/services/stages/available_npc_service.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/engine.h"
#include "shared/model/time/time_provider.h"

namespace Code::Meta {

void FarmSceneController::Describe(Engine::Schema<FarmSceneController>& schema) {
    schema.Inject(&FarmSceneController::_panelController, &FarmSceneController::_farmCharacterManager,
                  &FarmSceneController::_buildingService, &FarmSceneController::_buildingProvider,
                  &FarmSceneController::_buildingZoneService, &FarmSceneController::_buildingProgressService,
                  &FarmSceneController::_shopItemProvider, &FarmSceneController::_availableNpcService,
                  &FarmSceneController::_activeStageService, &FarmSceneController::_characterImageProvider,
                  &FarmSceneController::_selectedCharacterProvider, &FarmSceneController::_audioVolumeManager,
                  &FarmSceneController::_analyticsService, &FarmSceneController::_playerStorage,
                  &FarmSceneController::_timeProvider);
}

Base::Task<> FarmSceneController::Initialize() {
    ProcessPlayer(*_playerStorage, *_timeProvider);
    co_await InitializeChild();
    _availableNpcService->RefreshAvailable();
    _activeStageService->ResetQuest(_selectedCharacterProvider->StageType());
    SendAnalytics(Services::GameLoadingStepNames::SHOW_MAIN_MENU);
    co_await _audioVolumeManager->Start();
    _farmCharacterManager->SpawnCharacter();
    co_await _panelController->Open<Battle::ControlsPanel>(/*isInStack=*/true);
    co_await _panelController->Open<FarmOverlayPanel>(/*isInStack=*/true);
}

Base::Task<bool> FarmSceneController::InitializeChild() {
    co_await _characterImageProvider->Initialize();
    co_await _selectedCharacterProvider->Initialize();
    co_await _buildingProvider->Initialize();
    co_await _buildingService->Initialize();
    co_await _buildingZoneService->Initialize();
    co_await _buildingProgressService->Initialize();
    co_return true;
}

void FarmSceneController::FlushChild() {
    _selectedCharacterProvider->Flush();
    _shopItemProvider->Flush();
    _characterImageProvider->Flush();
    _buildingProvider->Flush();
    _buildingService->Flush();
    _buildingZoneService->Flush();
    _buildingProgressService->Flush();
}

void FarmSceneController::SendAnalytics(std::string loadingStepName) {
    _currentLoadingStep = std::move(loadingStepName);
    _analyticsService->ReportProgressState(_currentLoadingStep);
}

}  // namespace Code::Meta
