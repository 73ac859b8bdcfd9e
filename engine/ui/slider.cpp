/*
 * Turns a press or drag into a value between two bounds and shows it as a fill and a handle
 * position. The pointer and other code both go through SetValue, which clamps, stores, redraws and
 * then signals, so a listener already finds the new value in place.
 */
#include "engine/ui/slider.h"

#include "engine/data/schema.h"
#include "engine/ui/image.h"

namespace Engine {

void Slider::Describe(Schema<Slider>& schema) {
    schema.Inherit<Control>().Field("value", &Slider::_value).Field("min", &Slider::_min).Field("max", &Slider::_max);
    schema.Field("fill", &Slider::_fill).Field("handle", &Slider::_handle);
}

void Slider::SetValue(float value) {
    // NaN fails this comparison and so becomes the minimum.
    value = value > _min ? std::min(value, _max) : _min;
    if (std::exchange(_value, value) == value) return;
    Show();
    _onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsPressed() || !IsUsable()) return;
    const RectTransform& track = RectTransform::Of(_handle ? *_handle->GetNode().Parent() : GetNode());
    const Rect range = track.LocalRect();
    // On a track from -50 to 50 with values from 0 to 10, a pointer at local x 20 gives the
    // fraction 0.7 and the value 7.
    SetValue(Lerp(_min, _max, InverseLerp(range.Min.x, range.Max.x, track.ScreenToLocalPoint(event.Position).x)));
}

void Slider::Show() const {
    const float fraction = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(fraction);
    if (!_handle) return;
    Anchors anchors = _handle->GetAnchors();
    anchors.Min.x = anchors.Max.x = fraction;
    // Pinned first, or the pivot would follow the anchors.
    _handle->SetPivot(_handle->Pivot());
    _handle->SetAnchors(anchors);
}

}  // namespace Engine
