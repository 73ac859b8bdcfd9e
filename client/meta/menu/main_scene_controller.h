#pragma once

#include "client/meta/menu/home_scene_controller.h"
#include "client/services/lifecycle/initializable.h"

namespace Velmor {
class IVelmorLogger;
}

namespace Code::Services {
class ICustomSceneManager;
}

namespace Code::Meta {

/// Makes sure that there is a profile, starts the menu's services and opens the main panel.
class MainSceneController final : public HomeSceneController {
public:
    static void Describe(Engine::Schema<MainSceneController>& schema);

    /// Loads a battle in whichever mode was chosen last.
    void StartMatch();

private:
    Base::Task<bool> InitializeChild() override;
    Base::Task<> OpenScene() override;
    void FlushChild() override;

    Base::Task<Services::Result> InitializeServices();

    Engine::Injected<Velmor::IVelmorLogger> _logger;
    Engine::Injected<Services::ICustomSceneManager> _sceneManager;
};

}  // namespace Code::Meta
