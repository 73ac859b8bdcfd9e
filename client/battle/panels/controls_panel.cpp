/*
 * Passes touches on the zone to a joystick that moves under the finger, and the stick's output to
 * the input provider. The panel polls the stick to stamp the time of the last input, and hides the
 * tutorial hint while another panel dims the screen.
 */
#include "client/battle/panels/controls_panel.h"

#include "client/battle/input/input_provider.h"
#include "client/battle/joystick/ui_virtual_joystick.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Code::Battle {

void JoystickZone::Describe(Engine::Schema<JoystickZone>& schema) {
    schema.Field("_joystick", &JoystickZone::_joystick);
}

void JoystickZone::OnCreate() {
    // Remembered before any touch moves the stick; a release puts it back here.
    _restingPosition = _joystick->GetNode().Position();
}

void JoystickZone::ResetJoy() const {
    _joystick->ResetJoy();
}

void JoystickZone::OnPointerDown(const Engine::PointerEvent& event) {
    // A hidden stick isn't laid out, and the window may have changed size since it was last seen.
    Engine::RectTransform::Of(GetNode()).LayOut(Engine::Include::Inactive);
    // Moved first, so the stick handles the press at its new place.
    _joystick->GetNode().SetPosition({event.Position, 0});
    _joystick->OnPointerDown(event);
}

void JoystickZone::OnDrag(const Engine::PointerEvent& event) {
    _joystick->OnDrag(event);
}

void JoystickZone::OnPointerUp(const Engine::PointerEvent& event) {
    _joystick->OnPointerUp(event);
    _joystick->GetNode().SetPosition(_restingPosition);
}

void ControlsPanel::Describe(Engine::Schema<ControlsPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_joystickZone", &ControlsPanel::_joystickZone)
        .Field("_tutorial", &ControlsPanel::_tutorial)
        .Field("_tutorialLook", &ControlsPanel::_tutorialLook)
        .Method("VirtualMoveInput", &ControlsPanel::VirtualMoveInput)
        .Inject(&ControlsPanel::_inputProvider, &ControlsPanel::_panelsProvider);
}

void ControlsPanel::VirtualMoveInput(Engine::Vector2 direction) {
    _inputProvider->SetMovementAxes(direction);
}

void ControlsPanel::OnOpen() {
    // Drops the time of earlier input; Update writes a clock time once the stick leaves its rest.
    _inputProvider->SetLastInputTime(-1);
    _tutorial->SetActive(true);
    FindDimmers();
}

void ControlsPanel::Update() {
    if (!IsAtRest(_joystickZone->Joystick().Axes())) _inputProvider->SetLastInputTime(GetClock().Time());
    // Alpha is used and not the active flag, because that flag tells whether the hint is still
    // wanted.
    if (_tutorialLook && _tutorial->ActiveSelf()) _tutorialLook->SetAlpha(IsCovered() ? 0.0f : 1.0f);
}

void ControlsPanel::FindDimmers() {
    // Emptied first, so that reopening the panel doesn't list a dimmer twice.
    _dimmers.clear();
    for (Services::ICustomPanel* panel : _panelsProvider->Get()) {
        // A panel has to be a component to have a node to search; this panel is left out, so it
        // can't cover its own hint.
        const auto* component = dynamic_cast<const Engine::Component*>(panel);
        if (!component || component == this) continue;
        // A window dims what is behind it; an overlay has no dimmer and leaves the hint in view.
        if (Engine::Node* dimmer = component->GetNode().Find("Dimmer")) _dimmers.push_back({panel, dimmer});
    }
}

bool ControlsPanel::IsCovered() const {
    // The list dates from the opening, so both references are tested before use, and the dimmer's
    // state is read afresh on every call.
    for (const auto& [panel, dimmer] : _dimmers) {
        if (panel && panel->IsOpened() && dimmer && dimmer->ActiveInHierarchy()) return true;
    }
    return false;
}

}  // namespace Code::Battle
