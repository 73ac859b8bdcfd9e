#include "client/meta/menu/main_scene_controller.h"

#include "client/meta/menu/main_panel.h"
#include "client/meta/profile/first_run_profile.h"
#include "client/network/backend/player_storage.h"
#include "client/services/analytics/analytics_names.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/audio/audio_volume_manager.h"
#include "client/services/economy/shop_item_provider.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/stages/active_stage_service.h"
#include "client/services/stages/available_npc_service.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/engine.h"
#include "framework/logging/logger.h"
#include "shared/model/time/time_provider.h"

namespace Code::Meta {

using Services::Result;

void MainSceneController::Describe(Engine::Schema<MainSceneController>& schema) {
    schema.Inject(&MainSceneController::_panelController, &MainSceneController::_playerStorage,
                  &MainSceneController::_logger, &MainSceneController::_audioVolumeManager,
                  &MainSceneController::_analyticsService, &MainSceneController::_timeProvider,
                  &MainSceneController::_characterImageProvider, &MainSceneController::_selectedCharacterProvider,
                  &MainSceneController::_shopItemProvider, &MainSceneController::_sceneManager,
                  &MainSceneController::_availableNpcService, &MainSceneController::_activeStageService);
}

void MainSceneController::StartMatch() {
    _analyticsService->ReportBattleProgressState(Services::BattleLoadingStepNames::START_BUTTON);
    _sceneManager->LoadSceneAndSetActive(Services::CustomSceneEnum::Game);
}

Base::Task<> MainSceneController::Initialize() {
    ProcessPlayer(*_playerStorage, *_timeProvider);
    co_await InitializeChild();

    _availableNpcService->RefreshAvailable();
    _activeStageService->ResetQuest(_selectedCharacterProvider->StageType());
    SendAnalytics(Services::GameLoadingStepNames::SHOW_MAIN_MENU);
    co_await _audioVolumeManager->Start();
    co_await _panelController->Open<MainPanel>(/*isInStack=*/false);
}

Base::Task<bool> MainSceneController::InitializeChild() {
    const Result result = co_await InitializeServices();
    if (!result.success) _logger->Error("Service initialization fail: " + result.message);
    co_return result.success;
}

Base::Task<Result> MainSceneController::InitializeServices() {
    if (!co_await _characterImageProvider->Initialize()) co_return Result::Fail("[CharacterImageProvider]");
    if (!co_await _selectedCharacterProvider->Initialize()) co_return Result::Fail("[SelectedCharacterProvider]");
    co_return Result::Success();
}

void MainSceneController::FlushChild() {
    _characterImageProvider->Flush();
    _selectedCharacterProvider->Flush();
    _shopItemProvider->Flush();
}

void MainSceneController::SendAnalytics(std::string loadingStepName) {
    _currentLoadingStep = std::move(loadingStepName);
    _analyticsService->ReportProgressState(_currentLoadingStep);
}

}  // namespace Code::Meta
