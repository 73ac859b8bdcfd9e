/*
 * Declares a confirmation panel whose yes button leads to Leave and whose no button closes it,
 * with the four injected services there for Leave to hand on.
 */
#pragma once

#include "base/signal.h"
#include "client/services/panels/custom_panel_base.h"
#include "engine/container/injected.h"

namespace Engine {
class Button;
}
namespace Code::Services {
class ICustomSceneManager;
}

namespace Code::Battle {

class IDisconnectManager;
class IGameFinishService;
class ILoadMainSceneProcessor;

/// Asks before the battle is given up. Nothing opens it at present.
class ReturnToMenuPanel final : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<ReturnToMenuPanel>& schema);

private:
    void OnCreate() override;
    Base::Task<> Leave();

    Engine::Ref<Engine::Button> _yesButton;
    Engine::Ref<Engine::Button> _noButton;

    Engine::Injected<IGameFinishService> _gameFinishService;
    Engine::Injected<IDisconnectManager> _disconnectManager;
    Engine::Injected<ILoadMainSceneProcessor> _loadMainSceneProcessor;
    Engine::Injected<Services::ICustomSceneManager> _sceneManager;

    // Both buttons' subscriptions are added to this one member, so they are held together for as
    // long as the panel object exists.
    Base::Connections _clicks;
};

}  // namespace Code::Battle
