#pragma once

#include "client/services/panels/custom_panel_base.h"
#include "engine/container/injected.h"

namespace Code::Services {
class ICustomSceneManager;
}

namespace Code::Battle {

/// Says that the room is lost, or was never reached.
class DisconnectPanel final : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<DisconnectPanel>& schema);

    /// Returns to the farm. The template wires a button to it.
    void OpenMainMenu();

private:
    Engine::Injected<Services::ICustomSceneManager> _sceneManager;
};

}  // namespace Code::Battle
