#pragma once

#include "engine/ui/control.h"

namespace Engine {

class Image;
class RectTransform;

/// A value chosen from left to right. The handle travels the width of its own parent.
class Slider final : public Control {
public:
    Slider() : Control(/*pressedScale=*/1) {}

    static void Describe(Schema<Slider>& schema);

    float Value() const { return _value; }
    /// Clamped to the slider's range.
    void SetValue(float value);
    /// Raised by every change, the code's too.
    const Base::Signal<float>& OnValueChanged() const { return _onValueChanged; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool KeepsDrags() const override { return true; }

private:
    void OnCreate() override { Show(); }
    void Show() const;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;
    Base::Signal<float> _onValueChanged;
};

}  // namespace Engine
