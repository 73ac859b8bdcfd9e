/*
 * Draws a text on its node and measures it on the screen; both use the same box and letter
 * transform, so the rectangle matches the picture.
 */
#include "engine/graphics/world_text.h"

#include "engine/graphics/render_queue.h"
#include "engine/graphics/screen.h"

namespace Engine {

void WorldText::Describe(Schema<WorldText>& schema) {
    schema.Inherit<Sorted>().Inherit<TextHolder>().Inherit<ColorHolder>().Field("box", &WorldText::_box);
}

void WorldText::Draw(Painter& painter, const Placement& placement) const {
    Fonts& fonts = GetWorld().System<Screen>().GetFonts();
    painter.DrawText(LayoutIn(fonts, Box()), ToLetters(placement.ToScreen), Paint(GetColor()));
}

Rect WorldText::ScreenRect(const Projection& view) const {
    return ToLetters(ScreenPlacement(GetNode(), view))(Box());
}

Rect WorldText::Box() const {
    if (_box) return Rect::FromCenter({0, 0}, *_box);
    // The aligned point lands on the node: with `BottomLeft` the text extends right and up from
    // it.
    return Rect::AroundPivot(ToFraction(Format().Align), Measure(GetWorld().System<Screen>().GetFonts(), std::nullopt));
}

Affine WorldText::ToLetters(const Affine& toScreen) const {
    // A mirrored transform gets a second flip in x, so the letters read forwards. A box 200 wide
    // spans 2 units.
    const Vector2 scale = Vector2(toScreen.Mirrors() ? -1 : 1, 1) / Sprite::kPixelsPerUnit;
    return toScreen * Affine::From({0, 0}, 0, scale);
}

}  // namespace Engine
