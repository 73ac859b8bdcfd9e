#pragma once

#include "engine/graphics/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// What buttons, toggles, sliders and text inputs share: they can be locked, and show that they are locked or pressed.
class Control : public Component, public IPointerHandler {
public:
    /// Applied to all that is drawn on and below the node; the node's own scale and colours stay free for other uses.
    struct Look {
        Color Tint;
        float Scale = 1;
    };

    static void Describe(Schema<Control>& schema);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Interactable itself and in every `CanvasGroup` above it.
    bool IsUsable() const;
    bool IsPressed() const { return _pressed; }
    Look CurrentLook() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool KeepsDrags() const override { return false; }

protected:
    explicit Control(float pressedScale = 0.94f) : _pressedScale(pressedScale) {}

private:
    bool _interactable = true;
    float _pressedScale;
    Color _pressedTint{0.9f, 0.9f, 0.9f, 1};
    // Greyed and half see-through, so that it reads as out of use on any colour and any background.
    Color _lockedTint{0.8f, 0.8f, 0.8f, 0.45f};
    bool _pressed = false;
};

}  // namespace Engine
