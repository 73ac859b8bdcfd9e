#pragma once

#include "client/services/panels/custom_panel_base.h"

namespace Engine {
class Button;
}
namespace Platform {
class IApplication;
}

namespace Code::Services {

/// Sends the player to the store for a newer version, and quits.
class GameNeedUpdatePanel final : public CustomPanelBase {
public:
    static void Describe(Engine::Schema<GameNeedUpdatePanel>& schema);

private:
    void OnCreate() override;

    Engine::Injected<Platform::IApplication> _application;
    Engine::Ref<Engine::Button> _button;
    std::string _url;
    Base::Connection _clicked;
};

}  // namespace Code::Services
