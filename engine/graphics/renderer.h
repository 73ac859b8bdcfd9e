#pragma once

#include "engine/graphics/painter.h"
#include "engine/graphics/projection.h"
#include "engine/scene/component.h"

namespace Engine {

/// Drawn in this order. What is in the first lies flat, foreshortened; the others face the camera, exactly as drawn.
enum class SortingLayer { Ground, Standing, Overhead };

/// A renderer's or a group's place in the drawing order: by layer, then by order, then from the back to the front.
class Sorted : public Component {
public:
    static void Describe(Schema<Sorted>& schema);

    SortingLayer GetSortingLayer() const { return _layer; }
    void SetSortingLayer(SortingLayer layer) { _layer = layer; }
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    /// False when neither it nor anything below it is part of the camera's picture.
    virtual bool IsInWorld() const { return true; }

private:
    friend class Renderer;
    friend class SortingGroup;
    Sorted() = default;

    SortingLayer _layer = SortingLayer::Standing;
    int _order = 0;
};

/// Makes one flat picture of what stands on and below its node, such as a character's parts. They are sorted as one,
/// by this node's depth, and among themselves by their order. Their local x and y run right and up on the screen.
class SortingGroup final : public Sorted {};

/// Where a renderer is on the screen in this frame.
struct Placement {
    const Projection& View;
    /// From the node's own x and y to screen pixels. Of its and its ancestors' rotations, only those about z count.
    Affine ToScreen;
};

/// Draws something in the world while it is enabled.
class Renderer : public Sorted {
public:
    virtual void Draw(Painter& painter, const Placement& placement) const = 0;
};

}  // namespace Engine
