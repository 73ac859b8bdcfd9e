/*
 * Wires two tab buttons, each of which opens its own panel outside the panel stack. The
 * `_isChestShop` field, set per copy through the schema, says which side this copy stands on and
 * so which tab is live.
 */
#include "client/meta/chests/chest_toggle.h"

#include "client/meta/chests/chest_panel.h"
#include "client/meta/shop/chest_shop_panel.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void ChestToggle::Describe(Engine::Schema<ChestToggle>& schema) {
    schema.Field("_isChestShop", &ChestToggle::_isChestShop)
        .Field("_playerChestButton", &ChestToggle::_playerChestButton)
        .Field("_chestShopButton", &ChestToggle::_chestShopButton)
        .Inject(&ChestToggle::_panelController);
}

void ChestToggle::OnCreate() {
    _clicks += _playerChestButton->OnClick().Connect([this] { OnPlayerChestsButton(); });
    _clicks += _chestShopButton->OnClick().Connect([this] { OnChestShopButton(); });
}

void ChestToggle::OnEnable() {
    // With `_isChestShop` true the player's chests can be clicked and the shop cannot; false gives
    // the reverse.
    _playerChestButton->SetInteractable(_isChestShop);
    _chestShopButton->SetInteractable(!_isChestShop);
}

void ChestToggle::OnPlayerChestsButton() {
    _panelController->Open<ChestPanel>(/*isInStack=*/false);
}

void ChestToggle::OnChestShopButton() {
    _panelController->Open<ChestShopPanel>(/*isInStack=*/false);
}

}  // namespace Code::Meta
