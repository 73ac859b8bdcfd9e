/*
 * Wires the panel's one button to open ChestPanel with isInStack set to false. The handler
 * captures this, and its connection is held in a member of the same panel.
 */
#include "client/meta/shop/buy_skin_failed_panel.h"

#include "client/meta/chests/chest_panel.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void BuySkinFailedPanel::Describe(Engine::Schema<BuySkinFailedPanel>& schema) {
    schema.Inherit<CustomPanelBase>().Field("_toChestsButton", &BuySkinFailedPanel::_toChestsButton);
}

void BuySkinFailedPanel::OnCreate() {
    _clicked = _toChestsButton->OnClick().Connect([this] { _panelController->Open<ChestPanel>(/*isInStack=*/false); });
}

}  // namespace Code::Meta
