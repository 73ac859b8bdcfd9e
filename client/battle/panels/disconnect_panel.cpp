/*
 * Loads the farm when the template's button is pressed, provided TryBeginLeaving agrees; a press
 * it refuses does nothing. The scene manager is injected.
 */
#include "client/battle/panels/disconnect_panel.h"

#include "client/services/scenes/custom_scene_manager.h"
#include "engine/engine.h"

namespace Code::Battle {

void DisconnectPanel::Describe(Engine::Schema<DisconnectPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Method("OpenMainMenu", &DisconnectPanel::OpenMainMenu)
        .Inject(&DisconnectPanel::_sceneManager);
}

void DisconnectPanel::OpenMainMenu() {
    if (TryBeginLeaving()) _sceneManager->LoadSceneAndSetActive(Services::CustomSceneEnum::Farm);
}

}  // namespace Code::Battle
