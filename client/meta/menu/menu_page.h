#pragma once

#include "client/services/panels/custom_panel_base.h"

namespace Engine {
class Button;
}

namespace Code::Meta {

/// A panel that takes the main panel's place, and whose close button brings the main panel back.
class MenuPage : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<MenuPage>& schema);

protected:
    /// An override calls this one.
    void OnCreate() override;

private:
    void OnCloseButton();

    Engine::Ref<Engine::Button> _closeButton;
    Base::Connection _closeClicked;
};

}  // namespace Code::Meta
