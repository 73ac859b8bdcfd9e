#include "engine/ui/control.h"

#include "engine/data/schema.h"
#include "engine/ui/canvas.h"

namespace Engine {

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::_interactable).Field("pressedScale", &Control::_pressedScale);
    schema.Field("pressedTint", &Control::_pressedTint).Field("lockedTint", &Control::_lockedTint);
    schema.Method("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return _interactable;
}

Control::Look Control::CurrentLook() const {
    if (!IsUsable()) return {_lockedTint};
    return _pressed ? Look{_pressedTint, _pressedScale} : Look();
}

void Control::OnPointerDown(const PointerEvent&) {
    _pressed = IsUsable();
}

void Control::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

}  // namespace Engine
