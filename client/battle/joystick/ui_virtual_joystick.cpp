/*
 * Turns pointer positions into a stick output. Press and drag both run through OnDrag, which
 * scales the finger's offset by the container's size, clamps it, publishes the result and moves
 * the handle; release hides the node and then publishes zero. The held flag keeps the start-up
 * code from hiding a stick that is already in use.
 */
#include "client/battle/joystick/ui_virtual_joystick.h"

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

namespace Code::Battle {
namespace {

// Full deflection is reached a little inside the rim, at 0.4 of the container's width.
constexpr float kSensitivity = 2.5f;

// On a container 200 wide, an offset of 40 gives 0.5 and one of 80 gives 1. A size of zero gives 0
// instead of a division by zero.
float Deflection(float offset, float size) {
    return size != 0 ? offset / size * kSensitivity : 0;
}

}  // namespace

void UIVirtualJoystick::Describe(Engine::Schema<UIVirtualJoystick>& schema) {
    schema.Field("containerRect", &UIVirtualJoystick::_containerRect)
        .Field("handleRect", &UIVirtualJoystick::_handleRect)
        .Field("joystickRange", &UIVirtualJoystick::_joystickRange)
        .Field("magnitudeMultiplier", &UIVirtualJoystick::_magnitudeMultiplier)
        .Field("invertXOutputValue", &UIVirtualJoystick::_invertXOutputValue)
        .Field("invertYOutputValue", &UIVirtualJoystick::_invertYOutputValue)
        .Field("joystickOutputEvent", &UIVirtualJoystick::_joystickOutputEvent)
        .Field("deactivateAlpha", &UIVirtualJoystick::_deactivateAlpha);
}

void UIVirtualJoystick::OnStart() {
    // A finger may already be down in the stick's very first frame.
    if (_held) return;
    PlaceHandle(Engine::Vector2(0));
    GetNode().SetActive(false);
}

void UIVirtualJoystick::OnPointerDown(const Engine::PointerEvent& event) {
    _held = true;
    GetNode().SetActive(true);
    OnDrag(event);
}

void UIVirtualJoystick::OnDrag(const Engine::PointerEvent& event) {
    const Engine::Vector2 local = _containerRect->ScreenToLocalPoint(event.Position);
    const Engine::Vector2 size = _containerRect->Size();
    // Clamped by length and not by axis, so a corner push of (1, 1) comes out near (0.71, 0.71).
    const Engine::Vector2 deflection =
        Engine::ClampMagnitude(Engine::Vector2(Deflection(local.x, size.x), Deflection(local.y, size.y)), 1);
    const Engine::Vector2 signs(_invertXOutputValue ? -1 : 1, _invertYOutputValue ? -1 : 1);

    Publish(deflection * signs * _magnitudeMultiplier);
    // The handle takes the deflection without signs or multiplier, so it follows the finger even
    // when an axis is inverted.
    PlaceHandle(deflection);
}

void UIVirtualJoystick::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    _held = false;
    GetNode().SetActive(false);
    ResetJoy();
}

void UIVirtualJoystick::ResetJoy() {
    Publish(Engine::Vector2(0));
    PlaceHandle(Engine::Vector2(0));
}

void UIVirtualJoystick::Publish(Engine::Vector2 output) {
    // Stored before the event fires, so a listener that reads Axes() gets the new value.
    _axes = output;
    _joystickOutputEvent.Invoke(output);
}

void UIVirtualJoystick::PlaceHandle(Engine::Vector2 deflection) {
    if (_handleRect) _handleRect->SetAnchoredPosition(deflection * _joystickRange);
}

}  // namespace Code::Battle
