#include "engine/graphics/world_text.h"

#include "engine/graphics/screen.h"

namespace Engine {

void WorldText::Describe(Schema<WorldText>& schema) {
    schema.Inherit<Sorted>().Inherit<TextHolder>().Inherit<ColorHolder>().Field("box", &WorldText::_box);
}

void WorldText::Draw(Painter& painter, const Placement& placement) const {
    Fonts& fonts = GetWorld().System<Screen>().GetFonts();
    const Rect box = _box ? Rect::FromCenter({0, 0}, *_box)
                          : Rect::AroundPivot(ToFraction(Format().Align), Measure(fonts, std::nullopt));
    const Vector2 scale = Vector2(placement.ToScreen.Mirrors() ? -1 : 1, 1) / Sprite::kPixelsPerUnit;
    painter.DrawText(LayoutIn(fonts, box), placement.ToScreen * Affine::From({0, 0}, 0, scale), Paint(GetColor()));
}

}  // namespace Engine
