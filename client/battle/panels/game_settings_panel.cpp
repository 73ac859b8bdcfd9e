/*
 * Adds a leave button to the settings panel; a click hands over to the finish service, which
 * decides what leaving means, and this panel does nothing more itself.
 */
#include "client/battle/panels/game_settings_panel.h"

#include "client/battle/finish/game_finish_service.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void GameSettingsPanel::Describe(Engine::Schema<GameSettingsPanel>& schema) {
    schema.Inherit<SettingsPanel>()
        .Field("_leaveButton", &GameSettingsPanel::_leaveButton)
        .Inject(&GameSettingsPanel::_gameFinishService);
}

void GameSettingsPanel::OnAwake() {
    _leaveClicked = _leaveButton->OnClick().Connect([this] { _gameFinishService->Leave(); });
}

}  // namespace Code::Battle
