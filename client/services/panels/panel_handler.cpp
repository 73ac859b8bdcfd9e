/*
 * Declares the panel controller as an injected dependency of scene panel handlers.
 */
#include "client/services/panels/panel_handler.h"

namespace Code::Services {

void ScenePanelHandler::Describe(Engine::Schema<ScenePanelHandler>& schema) {
    schema.Inject(&ScenePanelHandler::_panelController);
}

}  // namespace Code::Services
