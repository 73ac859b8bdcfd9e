/*
 * Runs the start-up sequence that derived scenes plug into: they supply the services' start in
 * InitializeChild and the first view in OpenScene. Each step is awaited or finished before the
 * next, so the later ones can rely on the profile and on what the derived scene has started.
 */
#include "client/meta/menu/home_scene_controller.h"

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

void HomeSceneController::Describe(Engine::Schema<HomeSceneController>& schema) {
    schema.Inject(&HomeSceneController::_panelController, &HomeSceneController::_analyticsService,
                  &HomeSceneController::_characterImageProvider, &HomeSceneController::_selectedCharacterProvider,
                  &HomeSceneController::_shopItemProvider, &HomeSceneController::_playerStorage,
                  &HomeSceneController::_timeProvider, &HomeSceneController::_availableNpcService,
                  &HomeSceneController::_activeStageService, &HomeSceneController::_audioVolumeManager);
}

Base::Task<> HomeSceneController::Initialize() {
    // Comes first because the main panel, opened at the end, requires a stored profile for its
    // nickname.
    ProcessPlayer(*_playerStorage, *_timeProvider);
    co_await InitializeChild();
    _availableNpcService->RefreshAvailable();
    // The stage type comes from the selected character provider, which the main menu starts in
    // InitializeChild, so this can't move above that await.
    _activeStageService->ResetQuest(_selectedCharacterProvider->StageType());
    SendAnalytics(Services::GameLoadingStepNames::SHOW_MAIN_MENU);
    co_await _audioVolumeManager->Start();
    co_await OpenScene();
}

void HomeSceneController::SendAnalytics(std::string loadingStepName) {
    // The name is moved into the member first and reported from there, as the parameter is no
    // longer usable after the move.
    _currentLoadingStep = std::move(loadingStepName);
    _analyticsService->ReportProgressState(_currentLoadingStep);
}

}  // namespace Code::Meta
