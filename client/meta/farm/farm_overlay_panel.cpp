/*
 * Runs the farm's overlay: it shows the star amount, the stage and the unlock widget, and handles
 * battle starts, settings and camera zoom. The amount is read once at initialization and then kept
 * current by a subscription, until `StopCountingHammers` ends it. Both battle modes meet in
 * `StartBattle`, which sets the mode and shows the loading screen before it loads the scene.
 */
#include "client/meta/farm/farm_overlay_panel.h"

#include "client/battle/camera/camera_controller.h"
#include "client/battle/camera/followers.h"
#include "client/meta/widgets/npc_unlock_widget.h"
#include "client/meta/widgets/stage_widget.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/options/settings_panel.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/stats/project_stats_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "client/services/ui_events/ui_event_dispatcher.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {
namespace {

// Long enough for the loading screen to be drawn before the load holds the frame up.
constexpr std::chrono::milliseconds kLoadDelay{100};
// How long the camera takes to glide between the two zoom levels.
constexpr float kZoomSeconds = 1.5f;

}  // namespace

void FarmOverlayPanel::Describe(Engine::Schema<FarmOverlayPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_starAmount", &FarmOverlayPanel::_starAmount)
        .Field("_singleButton", &FarmOverlayPanel::_singleButton)
        .Field("_multiplayerButton", &FarmOverlayPanel::_multiplayerButton)
        .Field("_settingsButton", &FarmOverlayPanel::_settingsButton)
        .Field("_zoomButton", &FarmOverlayPanel::_zoomButton)
        .Field("_loadingContainer", &FarmOverlayPanel::_loadingContainer)
        .Field("_zoomMin", &FarmOverlayPanel::_zoomMin)
        .Field("_zoomMax", &FarmOverlayPanel::_zoomMax)
        .Field("_stageWidget", &FarmOverlayPanel::_stageWidget)
        .Field("_npcUnlockWidget", &FarmOverlayPanel::_npcUnlockWidget)
        .Inject(&FarmOverlayPanel::_hammerCurrencyProvider, &FarmOverlayPanel::_analyticsService,
                &FarmOverlayPanel::_sceneManager, &FarmOverlayPanel::_uiEventSubscribeController,
                &FarmOverlayPanel::_selectedCharacterProvider, &FarmOverlayPanel::_projectStatsProvider,
                &FarmOverlayPanel::_cameraControllerProvider);
}

void FarmOverlayPanel::OnCreate() {
    _clicks += _singleButton->OnClick().Connect([this] { OnSingleButton(); });
    _clicks += _multiplayerButton->OnClick().Connect([this] { OnMultiplayerButton(); });
    _clicks += _settingsButton->OnClick().Connect([this] { OnSettingsButton(); });
    _clicks += _zoomButton->OnClick().Connect([this] { OnZoomButton(); });
    // Already needs the camera, so its provider must have one by the time the panel is created.
    Camera().SetZoom(_zoomMin);
}

Base::Task<> FarmOverlayPanel::InitializeChild(Services::PanelProperties /*properties*/) {
    _starAmount->SetText(std::to_string(_hammerCurrencyProvider->Amount()));
    // Keep this pair of object and method the same as in `StopCountingHammers`, which names it
    // again to unsubscribe.
    _uiEventSubscribeController->Subscribe(this, &FarmOverlayPanel::OnStarChanged);
    _stageWidget->Refresh(_selectedCharacterProvider->StageType());
    _npcUnlockWidget->Refresh();
    co_return;
}

// Also called by the battle portal, so it must not rely on a click having happened.
void FarmOverlayPanel::OnSingleButton() {
    StartBattle(Services::Project::GameParameters::SINGLE);
}

void FarmOverlayPanel::OnMultiplayerButton() {
    StartBattle(Services::Project::GameParameters::MULTIPLAYER);
}

// The order matters: the guard comes before any change, the mode is set before the game scene
// loads, and the loading container is shown before the wait that gives it time to be drawn.
Base::Task<> FarmOverlayPanel::StartBattle(int gameParameterId) {
    // A second request during the wait would change the mode, and unload the battle while it loads.
    if (!TryBeginLeaving()) co_return;

    _projectStatsProvider->SetGameParameterId(gameParameterId);
    _loadingContainer->SetActive(true);
    co_await Base::Time::Delay(kLoadDelay);
    // Reported after the wait and just before the load, so a refused request is not counted.
    _analyticsService->ReportBattleProgressState(Services::BattleLoadingStepNames::START_BUTTON);
    _sceneManager->LoadSceneAndSetActive(Services::CustomSceneEnum::Game);
}

void FarmOverlayPanel::OnSettingsButton() {
    _panelController->Open<Services::SettingsPanel>(/*isInStack=*/true);
}

void FarmOverlayPanel::OnZoomButton() {
    // The flag names the level last asked for, not the one reached. It flips at once, so a click
    // halfway through the glide sends the camera back the other way.
    Camera().SetSmoothZoom(_isZoomMax ? _zoomMin : _zoomMax, kZoomSeconds);
    _isZoomMax = !_isZoomMax;
}

Base::Task<> FarmOverlayPanel::OnStarChanged(Services::StarsChangedUiEvent message) {
    // Takes the amount that the event carries and does not ask the provider again.
    _starAmount->SetText(std::to_string(message.Amount));
    co_return;
}

// From here on the text keeps the last amount it was given.
void FarmOverlayPanel::StopCountingHammers() {
    _uiEventSubscribeController->Unsubscribe(this, &FarmOverlayPanel::OnStarChanged);
}

// Asks the provider at each call and keeps no reference, so the overlay does not hold on to a
// camera that has been replaced.
Battle::CameraController& FarmOverlayPanel::Camera() const {
    return Base::Required(_cameraControllerProvider->Get(), "The farm's camera");
}

}  // namespace Code::Meta
