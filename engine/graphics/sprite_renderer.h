#pragma once

#include "engine/graphics/appearance.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// Shows a sprite in the world, its pivot on the node.
class SpriteRenderer final : public Renderer, public SpriteHolder, public ColorHolder {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    /// The radial fill "_Arc1": the degrees left out, from 0 (whole) to 360 (nothing). It fills clockwise from the top.
    float Arc() const { return _arc; }
    void SetArc(float degrees) { _arc = degrees; }

    void Draw(Painter& painter, const Placement& placement) const override;
    /// Where its picture lies on the screen in the camera's picture of the world; empty without one, or when it lies
    /// on the ground.
    Rect ScreenRect(const Projection& view) const;

private:
    Rect Area() const;

    float _arc = 0;
    /// The size in world units over which the sprite is repeated.
    std::optional<Vector2> _tiled;
};

}  // namespace Engine
