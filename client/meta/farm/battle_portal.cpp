/*
 * Times a stay in the trigger and starts a battle when it has lasted long enough. Entering notes
 * the time, `Update` fills the ring frame by frame, and leaving empties it. The battle goes
 * through the overlay's own button handlers, so portal and buttons share one path.
 */
#include "client/meta/farm/battle_portal.h"

#include "client/meta/farm/charge_arc.h"
#include "client/meta/farm/farm_overlay_panel.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"

namespace Code::Meta {

void BattlePortal::Describe(Engine::Schema<BattlePortal>& schema) {
    schema.Field("_gameType", &BattlePortal::_gameType)
        .Field("_takeDuration", &BattlePortal::_takeDuration)
        .Field("_fill", &BattlePortal::_fill)
        .Inject(&BattlePortal::_panelController);
}

void BattlePortal::OnTriggerEnter(Engine::Collider& /*other*/) {
    // Each entry starts the timing again from zero.
    _startTakeTime = GetClock().Time();
    _inProcess = true;
}

void BattlePortal::OnTriggerExit(Engine::Collider& /*other*/) {
    _inProcess = false;
    UpdateFill(0);
}

void BattlePortal::Update() {
    if (_isFinish) _inProcess = false;
    if (_inProcess) Process();
}

void BattlePortal::Process() {
    const float elapsed = GetClock().Time() - _startTakeTime;
    if (elapsed < _takeDuration) {
        // With a duration of 2 seconds, a stay of 0.5 gives 0.25.
        UpdateFill(elapsed / _takeDuration);
        return;
    }
    // Cleared before the battle is requested, so the following frames do not request it again;
    // that takes a new entry.
    _inProcess = false;
    StartBattle();
}

void BattlePortal::StartBattle() const {
    auto& overlay = Base::Required(_panelController->Get<FarmOverlayPanel>(), "The farm's overlay");
    if (_gameType == GameType::Single) overlay.OnSingleButton();
    if (_gameType == GameType::Multiplayer) overlay.OnMultiplayerButton();
}

void BattlePortal::UpdateFill(float value) const {
    ShowCharge(*_fill, value);
}

}  // namespace Code::Meta
