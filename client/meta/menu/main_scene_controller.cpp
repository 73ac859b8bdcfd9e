/*
 * Supplies the main menu's part of the shared start-up: it starts the image and character
 * providers, opens the main panel, and flushes the providers at the end. A failed start travels up
 * as a Result that names the service, is logged once, and becomes a plain false.
 */
#include "client/meta/menu/main_scene_controller.h"

#include "client/meta/menu/main_panel.h"
#include "client/services/analytics/analytics_names.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/economy/shop_item_provider.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/engine.h"
#include "framework/logging/logger.h"

namespace Code::Meta {

using Services::Result;

void MainSceneController::Describe(Engine::Schema<MainSceneController>& schema) {
    schema.Inherit<HomeSceneController>().Inject(&MainSceneController::_logger, &MainSceneController::_sceneManager);
}

// Sets no game mode and doesn't wait for a loading screen, unlike the main panel's start button; a
// caller that needs a certain mode sets it beforehand.
void MainSceneController::StartMatch() {
    _analyticsService->ReportBattleProgressState(Services::BattleLoadingStepNames::START_BUTTON);
    _sceneManager->LoadSceneAndSetActive(Services::CustomSceneEnum::Game);
}

Base::Task<bool> MainSceneController::InitializeChild() {
    const Result result = co_await InitializeServices();
    if (!result.success) _logger->Error("Service initialization fail: " + result.message);
    co_return result.success;
}

Base::Task<Result> MainSceneController::InitializeServices() {
    // The services start one after the other, and the first failure ends the sequence: if the
    // images fail, the selected character provider isn't started.
    if (!co_await _characterImageProvider->Initialize()) co_return Result::Fail("[CharacterImageProvider]");
    if (!co_await _selectedCharacterProvider->Initialize()) co_return Result::Fail("[SelectedCharacterProvider]");
    co_return Result::Success();
}

Base::Task<> MainSceneController::OpenScene() {
    co_await _panelController->Open<MainPanel>(/*isInStack=*/false);
}

// Flushes all three whatever InitializeServices achieved, so it also reaches a provider that was
// not started there.
void MainSceneController::FlushChild() {
    _characterImageProvider->Flush();
    _selectedCharacterProvider->Flush();
    _shopItemProvider->Flush();
}

}  // namespace Code::Meta
