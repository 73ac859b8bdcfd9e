#pragma once

#include "engine/graphics/appearance.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// A text in the world, measured like world art: 100 pixels to a unit. It never reads mirrored.
class WorldText final : public Renderer, public TextHolder, public ColorHolder {
public:
    static void Describe(Schema<WorldText>& schema);

    void Draw(Painter& painter, const Placement& placement) const override;
    /// Where its letters' box lies on the screen in the camera's picture of the world.
    Rect ScreenRect(const Projection& view) const;

private:
    Rect Box() const;
    Affine ToLetters(const Affine& toScreen) const;

    /// The room it has, centred on the node. With none it takes what it needs, and the node is the aligned point.
    std::optional<Vector2> _box;
};

}  // namespace Engine
