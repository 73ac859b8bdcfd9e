#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Code::Services {
class IPanelController;
}

namespace Code::Meta {

/// The two tabs that switch between the player's chests and the chest shop. Each of those panels has a copy.
class ChestToggle final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ChestToggle>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnPlayerChestsButton();
    void OnChestShopButton();

    bool _isChestShop = false;
    Engine::Ref<Engine::Button> _playerChestButton;
    Engine::Ref<Engine::Button> _chestShopButton;
    Engine::Injected<Services::IPanelController> _panelController;
    Base::Connections _clicks;
};

}  // namespace Code::Meta
