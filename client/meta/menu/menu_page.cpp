/*
 * Connects the close button to opening the main panel.
 */
#include "client/meta/menu/menu_page.h"

#include "client/meta/menu/main_panel.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void MenuPage::Describe(Engine::Schema<MenuPage>& schema) {
    schema.Inherit<CustomPanelBase>().Field("_closeButton", &MenuPage::_closeButton);
}

void MenuPage::OnCreate() {
    // The connection is made only here, so a derived page that overrides OnCreate without calling
    // this one has a close button that does nothing.
    _closeClicked = _closeButton->OnClick().Connect([this] { OnCloseButton(); });
}

void MenuPage::OnCloseButton() {
    _panelController->Open<MainPanel>(/*isInStack=*/false);
}

}  // namespace Code::Meta
