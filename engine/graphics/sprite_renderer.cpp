/*
 * Draws a node's sprite, once with a radial cut or repeated over an area, and gives the screen
 * rectangle it covers.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/data/schema.h"
#include "engine/graphics/render_queue.h"

namespace Engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Inherit<Sorted>().Inherit<SpriteHolder>().Inherit<ColorHolder>();
    schema.Field("_Arc1", &SpriteRenderer::_arc).Field("tiled", &SpriteRenderer::_tiled);
}

void SpriteRenderer::Draw(Painter& painter, const Placement& placement) const {
    const Sprite& sprite = GetSprite();
    if (!sprite) return;
    if (_tiled) {
        painter.DrawTiled(sprite, placement.ToScreen, Area(), 1 / Sprite::kPixelsPerUnit, GetColor());
    } else {
        // With 90 degrees left out, 1 - 90 / 360 fills 0.75 of the circle.
        painter.DrawSprite(sprite, placement.ToScreen, GetColor(), {Fill::Direction::Clockwise, 1 - _arc / 360});
    }
}

Rect SpriteRenderer::ScreenRect(const Projection& view) const {
    if (!GetSprite() || GetSortingLayer() == SortingLayer::Ground) return {};
    return ScreenPlacement(GetNode(), view)(Area());
}

// In world units around the node: 200 by 100 pixels give 2 by 1. An empty sprite throws here, so
// both callers check first.
Rect SpriteRenderer::Area() const {
    const Sprite& sprite = GetSprite();
    return Rect::AroundPivot(sprite.Pivot(), _tiled ? *_tiled : sprite.Size() / Sprite::kPixelsPerUnit);
}

}  // namespace Engine
