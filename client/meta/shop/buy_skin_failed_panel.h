#pragma once

#include "client/services/panels/custom_panel_base.h"

namespace Engine {
class Button;
}

namespace Code::Meta {

/// Says that the player can't afford a character, and leads to the chests.
class BuySkinFailedPanel final : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<BuySkinFailedPanel>& schema);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> _toChestsButton;
    Base::Connection _clicked;
};

}  // namespace Code::Meta
