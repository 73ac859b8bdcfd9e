#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// A window on a larger child, which a drag or the wheel moves along one axis. It starts at the top or the left; a
/// centred one shows a child that fits in its middle.
class ScrollView final : public Component, public IPointerHandler {
public:
    enum class Direction { Horizontal, Vertical };

    static void Describe(Schema<ScrollView>& schema);

    RectTransform& Content() const { return *_content; }

    /// From 0 at the left or the bottom to 1 at the right or the top.
    Vector2 NormalizedPosition() const;
    /// Raised with the normalised position whenever the content has moved.
    const Base::Signal<Vector2>& OnValueChanged() const { return _onValueChanged; }

    void TurnWheel(float notches);
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { _grip.reset(); }

private:
    void OnDisable() override { _speed = 0; }
    void LateUpdate() override;

    int Axis() const { return static_cast<int>(_direction); }
    /// How far a screen point lies along the way that scrolling reveals: rightwards or downwards.
    float Along(Vector2 screenPoint) const;
    float Range() const;
    void SetOffset(float offset);

    Ref<RectTransform> _content;
    Direction _direction = Direction::Vertical;
    bool _centred = false;

    /// How much of the content has left the view at its start.
    float _offset = 0;
    float _offsetLastFrame = 0;
    float _speed = 0;
    /// The point of the content that the pointer holds.
    std::optional<float> _grip;
    Base::Signal<Vector2> _onValueChanged;
};

}  // namespace Engine
