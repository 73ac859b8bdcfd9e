/*
 * Shows how a battle ended and holds the hammers to be paid. The properties given at opening set
 * the outcome and the first reward, the mini-game may replace that reward, and the farm button
 * pays whatever it is by then. Leaving goes in a fixed order: mini-game withdrawn, hammers paid,
 * the step before the main scene awaited, farm loaded.
 */
#include "client/battle/panels/game_finish_panel.h"

#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/game_loop/load_main_scene_processor.h"
#include "client/battle/hud/finish_boss_battle_widget.h"
#include "client/battle/pendulum/pendulum_mini_game.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/own_experience.h"
#include "client/battle/score/score_service.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void GameFinishPanel::Describe(Engine::Schema<GameFinishPanel>& schema) {
    schema.Inherit<AdOfferPanel>()
        .Field("_finishBossWidget", &GameFinishPanel::_finishBossWidget)
        .Field("_farmButton", &GameFinishPanel::_farmButton)
        .Field("_scoreText", &GameFinishPanel::_scoreText)
        .Field("_hammerText", &GameFinishPanel::_hammerText)
        .Field("_miniGame", &GameFinishPanel::_miniGame)
        .Field("_onWin", &GameFinishPanel::_onWin)
        .Field("_onLose", &GameFinishPanel::_onLose)
        .Field("_onBoss", &GameFinishPanel::_onBoss)
        .Inject(&GameFinishPanel::_scoreService, &GameFinishPanel::_myRoomInfoProvider,
                &GameFinishPanel::_repositoryContainer, &GameFinishPanel::_activeBossProvider,
                &GameFinishPanel::_loadMainSceneProcessor, &GameFinishPanel::_projectStatsProvider,
                &GameFinishPanel::_hammerCurrencyProvider, &GameFinishPanel::_sceneManager);
}

void GameFinishPanel::OnCreate() {
    _farmClicked = _farmButton->OnClick().Connect([this] { ReturnToFarm(); });
}

Base::Task<> GameFinishPanel::InitializeChild(Services::PanelProperties properties) {
    // The properties are required here, so the next line can use them unchecked.
    const bool isWin = Base::Required(properties, "The battle's result").Get<bool>(IS_WIN_PROPERTY);
    properties->TryGetValue(HAMMER_REWARD_PROPERTY, _hammerReward);

    ShowOutcome(isWin);
    WatchRewardedAd();
    _scoreText->SetText(std::to_string(FinalScore()));
    _hammerText->SetText(std::to_string(_hammerReward));
    // The prize starts out as the same reward that the text shows.
    _miniGame->SetPrize(_hammerReward);
    _miniGameStopped = _miniGame->StoppedEvent().Connect([this](int reward) { OnMiniGameStopped(reward); });
    co_return;
}

// Sends the outcome to the template's events and to the animator, whose two flags are kept
// opposite. The mini-game is active on a win only, so a lost battle leaves the reward as it was
// given.
void GameFinishPanel::ShowOutcome(bool isWin) {
    (isWin ? _onWin : _onLose).Invoke();
    auto& animator = RequireComponent<Engine::Animator>();
    animator.SetBool("IsVictory_b", isWin);
    animator.SetBool("IsLose_b", !isWin);
    _miniGame->GetNode().SetActive(isWin);
}

int GameFinishPanel::FinalScore() const {
    // A single-player game shows its score. Any other mode shows the player's own experience, or 0
    // when that isn't known.
    if (_projectStatsProvider->GameParameterId() == Services::Project::GameParameters::SINGLE)
        return _scoreService->Score();
    return OwnExperience(*_myRoomInfoProvider, *_repositoryContainer).value_or(0);
}

void GameFinishPanel::OnMiniGameStopped(int reward) {
    // Replaces the reward and doesn't add to it: after a prize of 10, a stop at 30 pays 30, not
    // 40.
    _hammerReward = reward;
    _hammerText->SetText(std::to_string(reward));
}

void GameFinishPanel::RefreshBoss(bool isWin) {
    const bool hasBoss = _activeBossProvider->HasBoss();
    if (hasBoss) _onBoss.Invoke();
    // Made active before it plays, and inactive when there is no boss.
    _finishBossWidget->GetNode().SetActive(hasBoss);
    if (hasBoss) _finishBossWidget->Play(isWin);
}

// The ad is tested first, so a press during the mini-game's ad never reaches TryBeginLeaving and
// the button can work later.
Base::Task<> GameFinishPanel::ReturnToFarm() {
    // The button stays on the screen while the ad loads and the scene changes, and must pay only once. Two fingers
    // can press it and the pendulum's button in one frame, before either ad covers the screen: one ad starts, and
    // the other button then does nothing.
    if (_miniGame->IsShowingAd() || !TryBeginLeaving()) co_return;
    // Withdrawn before the payment, since a reward reported after it would change the text but not
    // the sum paid.
    _miniGame->Withdraw();

    // Paid before the wait below, so the payment doesn't depend on that wait finishing.
    _hammerCurrencyProvider->Add(_hammerReward);
    co_await _loadMainSceneProcessor->BeforeLoadMainScene();
    _sceneManager->LoadSceneAndSetActive(Services::CustomSceneEnum::Farm);
}

}  // namespace Code::Battle
