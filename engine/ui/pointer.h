#pragma once

#include "engine/math/math.h"

namespace Engine {

struct PointerEvent {
    /// In pixels from the screen's lower left corner.
    Vector2 Position{0};
    /// Since the last event.
    Vector2 Delta{0};
};

/// For a component below a screen canvas; its node's whole rectangle then stops the pointer. The handlers of the node
/// that is pressed get every event until the release, wherever the pointer goes.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`, even if the node has been hidden or the handler switched off since, and even if
    /// the window never hears the release.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the pointer was released over the node.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// When false, a drag ends the press here and goes to a scroll view above.
    virtual bool KeepsDrags() const { return true; }
};

}  // namespace Engine
