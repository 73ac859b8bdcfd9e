/*
 * Ends a battle for the local player by a win, a loss, a multiplayer win or a departure. The four
 * endings share one flag, claimed through TryBeginEnding before their first suspension, so an
 * ending that arrives while another is still awaiting returns at once. The two wins and the loss
 * report the result, disconnect and open the finish panel; leaving disconnects, gives an ad its
 * chance, reports and loads the farm.
 */
#include "client/battle/finish/game_finish_service.h"

#include "base/numeric.h"
#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/boss/boss_battle_controller.h"
#include "client/battle/disconnect/disconnect_manager.h"
#include "client/battle/game_loop/game_loop_processor.h"
#include "client/battle/game_loop/load_main_scene_processor.h"
#include "client/battle/panels/game_finish_panel.h"
#include "client/battle/timer/game_timer_service.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/stages/current_stage_provider.h"
#include "client/services/stages/stage_info_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Code::Battle {

using namespace Services;

void GameFinishService::Describe(Engine::Schema<GameFinishService>& schema) {
    using Self = GameFinishService;
    schema.Inject(&Self::_panelController, &Self::_selectedCharacterProvider, &Self::_currentStageProvider,
                  &Self::_stageInfoProvider, &Self::_sceneManager, &Self::_storageContainer, &Self::_disconnectManager,
                  &Self::_activeBossProvider, &Self::_bossBattleService, &Self::_loadMainSceneProcessor,
                  &Self::_gameLoopProcessor, &Self::_gameTimerService);
}

bool GameFinishService::TryBeginEnding() {
    // The exchange sets the flag and hands back its old value: the first caller reads false and
    // goes on, a second reads true and stops here. Nothing in this class clears the flag again.
    if (std::exchange(_hasEnded, true)) return false;
    _gameTimerService->Stop();
    return true;
}

Base::Task<> GameFinishService::Win() {
    if (!TryBeginEnding()) co_return;
    co_await ReportAndDisconnect(GameEndResult::Win);
    if (_activeBossProvider->HasBoss()) co_await _bossBattleService->OnBattleWin();
    co_await ShowVictory(GetHammerReward());
    // Raised last because both the finish report and the reward read the current stage number.
    // Raised earlier, a win on stage 4 could be reported and paid as stage 5.
    _currentStageProvider->IncreaseStage(_selectedCharacterProvider->StageType());
}

Base::Task<> GameFinishService::Lose() {
    if (!TryBeginEnding()) co_return;
    co_await ReportAndDisconnect(GameEndResult::Lose);
    if (_activeBossProvider->HasBoss()) co_await _bossBattleService->OnBattleLose();
    co_await _panelController->Open<GameFinishPanel>(/*isInStack=*/false, {{GameFinishPanel::IS_WIN_PROPERTY, false}});
}

Base::Task<> GameFinishService::MultiplayerWin() {
    if (!TryBeginEnding()) co_return;
    co_await ReportAndDisconnect(GameEndResult::Win);
    // This reward is one global parameter, independent of the stage, and a multiplayer win neither
    // raises the stage nor calls the boss service.
    co_await ShowVictory(Shared::Data::StorageHelpers::GetParameterValue<int>(
        *_storageContainer->RequireStorage(), GlobalParameterNames::MULTIPLAYER_HAMMER_REWARD));
}

Base::Task<> GameFinishService::Leave() {
    if (!TryBeginEnding()) co_return;
    co_await _disconnectManager->Disconnect();
    // Awaited before the scene changes, so an interstitial ad is over by the time the farm loads.
    co_await _loadMainSceneProcessor->BeforeLoadMainScene();
    co_await _gameLoopProcessor->OnGameFinish(GameEndResult::None, GameFinishReason::Leave);
    _sceneManager->LoadSceneAndSetActive(CustomSceneEnum::Farm);
}

int GameFinishService::GetHammerReward() const {
    const int number = _currentStageProvider->Get(StageType::Raw);
    const IStageInfo* stage = _stageInfoProvider->TryGet(StageType::Raw, number);
    if (!stage) return 0;
    if (!stage->IsDefault()) return stage->HammerCurrencyReward();
    // A default stage pays more as the number grows: with a step of 0.5, a base reward of 10 and
    // number 7, the sum is 13.5 and 13 is paid. A stage that is not default pays its base reward
    // alone.
    return Base::Truncate(stage->HammerIncreaseStep() * static_cast<float>(number) +
                          static_cast<float>(stage->HammerCurrencyReward()));
}

Base::Task<> GameFinishService::ReportAndDisconnect(GameEndResult result) {
    co_await _gameLoopProcessor->OnGameFinish(result, GameFinishReason::GameFinished);
    co_await _disconnectManager->Disconnect();
}

Base::Task<> GameFinishService::ShowVictory(int hammerReward) {
    co_await _panelController->Open<GameFinishPanel>(
        /*isInStack=*/false,
        {{GameFinishPanel::IS_WIN_PROPERTY, true}, {GameFinishPanel::HAMMER_REWARD_PROPERTY, hammerReward}});
}

}  // namespace Code::Battle
