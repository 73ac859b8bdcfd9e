/*
 * Runs a countdown on frame updates and passes its start, whole seconds and end to a handler,
 * which drives the overlay and decides the battle. SetTime arms the countdown, OnFrame lowers it
 * by the clock's delta, and Stop disarms it without a result. The active flag gates the frame
 * work, so an idle timer costs one check per frame.
 */
#include "client/battle/timer/game_timer_service.h"

#include "base/numeric.h"
#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/finish/game_finish_service.h"
#include "client/battle/panels/player_overlay_panel.h"
#include "client/battle/score/score_service.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/stages/boss_info_provider.h"
#include "engine/engine.h"

namespace Code::Battle {

void GameTimerHandler::Describe(Engine::Schema<GameTimerHandler>& schema) {
    schema.Inject(&GameTimerHandler::_panelController, &GameTimerHandler::_scoreService,
                  &GameTimerHandler::_activeBossProvider, &GameTimerHandler::_gameFinishService);
}

void GameTimerHandler::OnTimerActivateChanged(bool isActive) {
    // The overlay may be absent; the countdown then runs on without a display.
    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->OnGameTimerActivateChanged(isActive);
}

void GameTimerHandler::OnTimerSecondTick(int seconds) {
    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->OnGameTimerTick(seconds);
}

void GameTimerHandler::OnTimerFinish() {
    const Services::IBossInfo* boss = _activeBossProvider->BossInfo();
    // Running out of time without a boss is a loss, and so is a score that merely equals the goal.
    if (boss && _scoreService->Score() > boss->ScoreGoal()) {
        _gameFinishService->Win();
    } else {
        _gameFinishService->Lose();
    }
}

void GameTimerService::Describe(Engine::Schema<GameTimerService>& schema) {
    schema.Inject(&GameTimerService::_frameUpdater, &GameTimerService::_handler, &GameTimerService::_clock);
}

void GameTimerService::SetTime(float seconds) {
    _isActive = seconds > 0;
    _handler->OnTimerActivateChanged(_isActive);
    if (!_isActive) return;

    _timerTime = seconds;
    _lastSecond = Base::Truncate(seconds);
    // Shows the starting number at once, since OnFrame reports only a second that differs from
    // this one.
    _handler->OnTimerSecondTick(_lastSecond);
}

void GameTimerService::Stop() {
    // The exchange makes repeated calls harmless: only the one that ends a running countdown
    // notifies the handler.
    if (std::exchange(_isActive, false)) _handler->OnTimerActivateChanged(false);
}

void GameTimerService::OnFrame() {
    if (!_isActive) return;

    _timerTime -= _clock->DeltaTime();
    const int second = Base::Truncate(_timerTime);
    // Ticks once per change of the whole second, not per frame: going from 9.01 to 8.99 reports 8.
    // A frame longer than a second skips numbers.
    if (std::exchange(_lastSecond, second) != second) _handler->OnTimerSecondTick(second);
    if (_timerTime > 0) return;

    // Disarms before the result is handed out, so the handler hears of the deactivation first and
    // the finish fires once per countdown.
    Stop();
    _handler->OnTimerFinish();
    // Drops the last frame's overshoot: 0.01 left minus a 0.03 frame would otherwise stay at
    // -0.02.
    _timerTime = 0;
}

}  // namespace Code::Battle
