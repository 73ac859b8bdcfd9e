/*
 * Turns the pointer input that the base control accepts into press, release and click events.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Control>().Field("onClick", &Button::_onClick);
    schema.Field("onPress", &Button::_onPress).Field("onRelease", &Button::_onRelease);
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsUsable()) _onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (IsPressed()) _onPress.Invoke();
}

void Button::OnPointerUp(const PointerEvent& event) {
    // Read before the base call, which may clear it; a release without a press raises nothing.
    const bool wasPressed = IsPressed();
    Control::OnPointerUp(event);
    if (wasPressed) _onRelease.Invoke();
}

}  // namespace Engine
