#pragma once

#include "client/services/panels/panel_handler.h"
#include "engine/scene/scene.h"

namespace Code::Services {

class StartSceneInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override { BindPanels<StartScenePanelHandler>(container); }
};

}  // namespace Code::Services
