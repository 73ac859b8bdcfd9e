/*
 * Fills the menu's front page from the profile and the selected character, and turns its buttons
 * into scene loads or the settings panel. Both ways out follow one path: ask to leave, cover the
 * page with the loading container, wait briefly, then load. The clicks are connected once on
 * creation, while the content is refreshed in InitializeChild.
 */
#include "client/meta/menu/main_panel.h"

#include "base/time_source.h"
#include "client/meta/menu/character_previewer.h"
#include "client/meta/widgets/npc_unlock_widget.h"
#include "client/meta/widgets/stage_widget.h"
#include "client/meta/widgets/state_quest_info_widget.h"
#include "client/network/backend/player_storage.h"
#include "client/services/analytics/analytics_names.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/options/settings_panel.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/stats/project_stats_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

namespace {

// Lets the loading screen be drawn before a load holds the frame.
constexpr std::chrono::milliseconds kLoadingScreenDelay{100};

}  // namespace

void MainPanel::Describe(Engine::Schema<MainPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_startButton", &MainPanel::_startButton)
        .Field("_multiplayerButton", &MainPanel::_multiplayerButton)
        .Field("_settingsButton", &MainPanel::_settingsButton)
        .Field("_settingsButton_2", &MainPanel::_settingsButton_2)
        .Field("_nickname", &MainPanel::_nickname)
        .Field("_loadingContainer", &MainPanel::_loadingContainer)
        .Field("_stageWidget", &MainPanel::_stageWidget)
        .Field("_stateQuestInfoWidget", &MainPanel::_stateQuestInfoWidget)
        .Field("_npcUnlockWidget", &MainPanel::_npcUnlockWidget)
        .Inject(&MainPanel::_sceneManager, &MainPanel::_playerStorage, &MainPanel::_analyticsService,
                &MainPanel::_selectedCharacterProvider, &MainPanel::_projectStatsProvider,
                &MainPanel::_characterPreviewer);
}

void MainPanel::OnCreate() {
    // The container shows only once a start button has been accepted, whatever state the scene was
    // saved in.
    _loadingContainer->SetActive(false);
    _clicks += _startButton->OnClick().Connect([this] { StartSingle(); });
    _clicks += _multiplayerButton->OnClick().Connect([this] { StartMultiplayer(); });
    _clicks += _settingsButton->OnClick().Connect([this] { OnSettingsButton(); });
    _clicks += _settingsButton_2->OnClick().Connect([this] { OnSettingsButton(); });
}

Base::Task<> MainPanel::InitializeChild(Services::PanelProperties /*properties*/) {
    // The nickname is read without a fallback, so a profile must be stored before this panel
    // opens; the scene's start-up sees to that.
    _nickname->SetText(Base::Required(_playerStorage->Get(), "The profile").NickName);
    _stageWidget->Refresh(_selectedCharacterProvider->StageType());
    _stateQuestInfoWidget->Refresh(_selectedCharacterProvider->StageType());
    _npcUnlockWidget->Refresh();
    _characterPreviewer->SetCharacter(_selectedCharacterProvider->SelectedCharacterId());
    // Nothing here waits, so this is no coroutine and hands back a finished task.
    return Base::Completed();
}

Base::Task<> MainPanel::StartSingle() {
    // A refusal ends the call before the loading container shows or the game mode changes, so a
    // refused click leaves no trace.
    if (!TryBeginLeaving()) co_return;
    _loadingContainer->SetActive(true);

    // The mode is set apart from the load, which is told only the scene. Without this line the
    // battle would start with whichever mode was set before.
    _projectStatsProvider->SetGameParameterId(Services::Project::GameParameters::SINGLE);
    co_await Base::Time::Delay(kLoadingScreenDelay);
    _analyticsService->ReportBattleProgressState(Services::BattleLoadingStepNames::START_BUTTON);
    _sceneManager->LoadSceneAndSetActive(Services::CustomSceneEnum::Game);
}

Base::Task<> MainPanel::StartMultiplayer() {
    if (!TryBeginLeaving()) co_return;
    _loadingContainer->SetActive(true);

    // The container was activated just above; loading at once could hold the frame before it is
    // drawn. The mode is left as it is, since this leads to the farm and not straight to a battle.
    co_await Base::Time::Delay(kLoadingScreenDelay);
    _sceneManager->LoadSceneAndSetActive(Services::CustomSceneEnum::Farm);
}

void MainPanel::OnSettingsButton() {
    // Settings don't go through TryBeginLeaving, because the player stays in the menu.
    _panelController->Open<Services::SettingsPanel>(/*isInStack=*/true);
}

}  // namespace Code::Meta
