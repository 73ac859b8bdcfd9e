#include "engine/ui/scroll_view.h"

#include "engine/data/schema.h"

namespace Engine {
namespace {

constexpr float kUnitsPerNotch = 70;
/// The share of its speed that a flung list keeps after a second.
constexpr float kGlide = 0.03f;
constexpr float kSlowestGlide = 10;
/// The speed of a fling is that of about the last so many seconds of the drag.
constexpr float kFlingMemory = 0.06f;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::_content).Field("direction", &ScrollView::_direction);
    schema.Field("centred", &ScrollView::_centred);
}

Vector2 ScrollView::NormalizedPosition() const {
    const float fraction = InverseLerp(0, Range(), _offset);
    return _direction == Direction::Horizontal ? Vector2(fraction, 1) : Vector2(0, 1 - fraction);
}

void ScrollView::TurnWheel(float notches) {
    _speed = 0;
    SetOffset(_offset - notches * kUnitsPerNotch);
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    _speed = 0;
    _grip = _offset + Along(event.Position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_grip) return;
    SetOffset(*_grip - Along(event.Position));
    // Past either end the grip slips, so that turning back moves the content at once.
    _grip = _offset + Along(event.Position);
}

void ScrollView::LateUpdate() {
    const float seconds = GetClock().UnscaledDeltaTime();
    if (!_grip) {
        _speed = std::abs(_speed) < kSlowestGlide ? 0 : _speed * std::pow(kGlide, seconds);
    } else if (seconds > 0) {
        _speed = Lerp(_speed, (_offset - _offsetLastFrame) / seconds, seconds / kFlingMemory);
    }
    // Also when nothing moves: the content or the view may have changed size.
    SetOffset(_grip ? _offset : _offset + _speed * seconds);
    _offsetLastFrame = _offset;
}

float ScrollView::Along(Vector2 screenPoint) const {
    const Vector2 local = RectTransform::Of(GetNode()).ScreenToLocalPoint(screenPoint);
    return _direction == Direction::Horizontal ? local.x : -local.y;
}

float ScrollView::Range() const {
    return std::max(0.0f, (_content->Size() - RectTransform::Of(GetNode()).Size())[Axis()]);
}

void ScrollView::SetOffset(float offset) {
    offset = offset > 0 ? std::min(offset, Range()) : 0;
    const Rect view = RectTransform::Of(GetNode()).LocalRect();
    const Rect content = _content->LocalRect();

    Vector3 position = _content->GetNode().LocalPosition();
    const float slack = _centred ? std::max(0.0f, (view.Size() - content.Size())[Axis()] / 2) : 0;
    position[Axis()] = _direction == Direction::Horizontal ? view.Min.x + slack - offset - content.Min.x
                                                           : view.Max.y - slack + offset - content.Max.y;
    _content->GetNode().SetLocalPosition(position);
    if (std::exchange(_offset, offset) != offset) _onValueChanged.Raise(NormalizedPosition());
}

}  // namespace Engine
