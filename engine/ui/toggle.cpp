/*
 * Flips a stored state on a click and shows whichever of two optional nodes matches it, signalling
 * only real changes.
 */
#include "engine/ui/toggle.h"

#include "engine/data/schema.h"

namespace Engine {

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Inherit<Control>().Field("isOn", &Toggle::_isOn).Field("on", &Toggle::_on).Field("off", &Toggle::_off);
    schema.Field("onClick", &Toggle::_onClick);
}

void Toggle::SetIsOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    Show();
    _onValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    // Runs before the flip, so handlers still see the old state.
    _onClick.Invoke();
    SetIsOn(!_isOn);
}

void Toggle::Show() const {
    if (_on) _on->SetActive(_isOn);
    if (_off) _off->SetActive(!_isOn);
}

}  // namespace Engine
