/*
 * Keeps the boss of the battle and passes a newly set one on. The provider looks the id up, stores
 * the result, sets the timer and then calls its handler, which updates the player overlay.
 */
#include "client/battle/boss/active_boss_provider.h"

#include "client/battle/panels/player_overlay_panel.h"
#include "client/battle/timer/game_timer_service.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/stages/boss_info_provider.h"
#include "engine/engine.h"

namespace Code::Battle {

void ActiveBossHandler::Describe(Engine::Schema<ActiveBossHandler>& schema) {
    schema.Inject(&ActiveBossHandler::_panelController);
}

void ActiveBossHandler::OnBossSet(const Services::IBossInfo& boss) {
    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->SetBoss(boss);
}

void ActiveBossProvider::Describe(Engine::Schema<ActiveBossProvider>& schema) {
    schema.Inject(&ActiveBossProvider::_bossInfoProvider, &ActiveBossProvider::_gameTimerService,
                  &ActiveBossProvider::_handler);
}

void ActiveBossProvider::SetBoss(int bossId) {
    // Stored before the check, so an unknown id also drops a boss set earlier, while timer and
    // overlay stay as they are.
    _bossInfo = _bossInfoProvider->Get(bossId);
    if (!_bossInfo) return;
    _gameTimerService->SetTime(_bossInfo->Timer());
    _handler->OnBossSet(*_bossInfo);
}

}  // namespace Code::Battle
