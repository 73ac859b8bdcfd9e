/*
 * Turns off the tutorial of the controls panel on the first input, and does nothing when the
 * controller has no such panel to give.
 */
#include "client/battle/game_loop/input_handler.h"

#include "client/battle/panels/controls_panel.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"

namespace Code::Battle {

void InputHandler::Describe(Engine::Schema<InputHandler>& schema) {
    schema.Inject(&InputHandler::_panelController);
}

void InputHandler::OnFirstInput() {
    if (auto* controls = _panelController->Get<ControlsPanel>()) controls->DisableTutorial();
}

}  // namespace Code::Battle
