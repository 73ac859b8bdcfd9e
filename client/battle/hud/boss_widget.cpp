/*
 * Runs a score race between the player and a boss whose points are worked out from the battle
 * timer. SetBoss must come first: it loads the goal and the timer, and only then enables Update.
 * Update moves the boss's points in steps, and RefreshUI redraws both scores and the bar.
 */
#include "client/battle/hud/boss_widget.h"

#include "base/numeric.h"
#include "client/battle/score/score_service.h"
#include "client/battle/timer/game_timer_service.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void BossWidget::Describe(Engine::Schema<BossWidget>& schema) {
    schema.Field("_container", &BossWidget::_container)
        .Field("_playerIcon", &BossWidget::_playerIcon)
        .Field("_bossIcon", &BossWidget::_bossIcon)
        .Field("_playerPointsText", &BossWidget::_playerPointsText)
        .Field("_bossPointsText", &BossWidget::_bossPointsText)
        .Field("_playerFill", &BossWidget::_playerFill)
        .Inject(&BossWidget::_scoreService, &BossWidget::_gameTimerService, &BossWidget::_characterImageProvider,
                &BossWidget::_selectedCharacterProvider);
}

void BossWidget::OnCreate() {
    _container->SetActive(false);
    // Holds Update back until SetBoss has stored a timer, because `_bossTimer` starts at 0 and
    // Update divides by it.
    SetEnabled(false);
}

void BossWidget::SetBoss(const Services::IBossInfo& boss) {
    _bossPoints = 0;
    _bossGoalPoints = boss.ScoreGoal();
    _bossTimer = boss.Timer();
    _lastBossPointsUpdateTime = 0;
    _bossIcon->SetSprite(boss.Icon());
    _playerIcon->SetSprite(_characterImageProvider->GetLarge(_selectedCharacterProvider->SelectedCharacterId()));

    RefreshUI();
    _container->SetActive(true);
    SetEnabled(true);
}

void BossWidget::Update() {
    const float now = GetClock().Time();
    if (now < _lastBossPointsUpdateTime + BOSS_POINTS_INCREASE_DELAY) return;

    // The share of the time used up: with 30 left of 120 it is 0.75, so a goal of 200 gives 150
    // points. The clamp keeps the points between 0 and the goal.
    const float elapsed = Engine::Clamp01(1 - _gameTimerService->TimerTime() / _bossTimer);
    _bossPoints = Base::Truncate(elapsed * static_cast<float>(_bossGoalPoints));
    _lastBossPointsUpdateTime = now;
    RefreshUI();
}

void BossWidget::RefreshUI() {
    const int score = _scoreService->Score();
    _playerPointsText->SetText(std::to_string(score));
    _bossPointsText->SetText(std::to_string(_bossPoints));

    const float total = static_cast<float>(_bossPoints) + static_cast<float>(score);
    // The player's share of both scores: 30 against 10 fills 0.75. At 0 to 0 the bar stands in the
    // middle, which also avoids dividing by zero.
    _playerFill->SetFillAmount(total == 0 ? 0.5f : static_cast<float>(score) / total);
}

}  // namespace Code::Battle
