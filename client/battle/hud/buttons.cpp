/*
 * Adds press and release events to a button, and ties another button's click to quitting the
 * application. Both overrides run the base handling first, then raise their own event whatever the
 * base did with the press.
 */
#include "client/battle/hud/buttons.h"

#include "engine/engine.h"
#include "platform/application/application.h"

namespace Code::Battle {

void ExtendedButton::Describe(Engine::Schema<ExtendedButton>& schema) {
    schema.Inherit<Button>().Field("onDown", &ExtendedButton::_onDown).Field("onUp", &ExtendedButton::_onUp);
}

void ExtendedButton::OnPointerDown(const Engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    _onDown.Invoke();
}

void ExtendedButton::OnPointerUp(const Engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    _onUp.Invoke();
}

void QuitGameButton::Describe(Engine::Schema<QuitGameButton>& schema) {
    schema.Inject(&QuitGameButton::_application);
}

void QuitGameButton::OnCreate() {
    // The handler captures `this`, so its connection is kept as a member of the component.
    _clicked = RequireComponent<Engine::Button>().OnClick().Connect([this] { _application->Quit(); });
}

}  // namespace Code::Battle
