/*
 * Connects the button at creation to a click handler that opens the configured URL and then asks
 * the application to quit; the connection is kept in a member.
 */
#include "client/services/panels/game_need_update_panel.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "platform/application/application.h"

namespace Code::Services {

void GameNeedUpdatePanel::Describe(Engine::Schema<GameNeedUpdatePanel>& schema) {
    schema.Inherit<CustomPanelBase>();
    schema.Field("_button", &GameNeedUpdatePanel::_button).Field("_url", &GameNeedUpdatePanel::_url);
    schema.Inject(&GameNeedUpdatePanel::_application);
}

void GameNeedUpdatePanel::OnCreate() {
    _clicked = _button->OnClick().Connect([this] {
        _application->OpenUrl(_url);
        _application->Quit();
    });
}

}  // namespace Code::Services
