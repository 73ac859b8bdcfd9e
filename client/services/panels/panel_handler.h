#pragma once

#include "client/services/panels/panel_controller.h"
#include "engine/container/container.h"

namespace Code::Services {

/// Is told of every panel that opens or closes in its scene. No scene has anything to do about it.
class IPanelHandler {
public:
    virtual ~IPanelHandler() = default;

    virtual void OnPanelOpened(ICustomPanel& /*panel*/) {}
    virtual void OnPanelClosed(ICustomPanel& /*panel*/) {}
};

/// A handler that holds its scene's panel controller.
class ScenePanelHandler : public IPanelHandler {
public:
    static void Describe(Engine::Schema<ScenePanelHandler>& schema);

protected:
    Engine::Injected<IPanelController> _panelController;
};

class StartScenePanelHandler final : public ScenePanelHandler {};
class MainScenePanelHandler final : public ScenePanelHandler {};
class GameScenePanelHandler final : public ScenePanelHandler {};
class FarmPanelHandler final : public IPanelHandler {};

/// What every scene's installer binds: the scene's panels provider and panel controller, and its `Handler`.
template <std::derived_from<IPanelHandler> Handler>
void BindPanels(Engine::Container& container) {
    container.Bind<IPanelsProvider>().ToComponentInScene<PanelsProvider>();
    container.Bind<IPanelController>().ToComponentInScene<PanelController>();
    container.Bind<IPanelHandler>().template To<Handler>();
}

}  // namespace Code::Services
