#include "engine/ui/text.h"

#include "engine/graphics/screen.h"

namespace Engine {

void Text::Describe(Schema<Text>& schema) {
    schema.Inherit<Graphic>().Inherit<TextHolder>();
}

const TextLayout& Text::CurrentLayout() const {
    return LayoutIn(GetFonts(), GetRectTransform().LocalRect());
}

Vector2 Text::ContentSize(std::optional<float> width) const {
    return Measure(GetFonts(), width);
}

void Text::Draw(Painter& painter, const Affine& toScreen, const Rect& area) const {
    const TextLayout& layout = LayoutIn(GetFonts(), area);
    painter.DrawText(layout, toScreen, Paint(GetColor()));
    if (!_caret) return;

    constexpr float kCaretWidth = 2;
    const float x = *_caret < layout.Glyphs.size() ? layout.Glyphs[*_caret].Pen.x : layout.Bounds.Max.x;
    painter.DrawImage({}, toScreen, Rect::FromCenter({x, layout.Bounds.Center().y}, {kCaretWidth, layout.Size}),
                      GetColor());
}

Fonts& Text::GetFonts() const {
    return GetWorld().System<Screen>().GetFonts();
}

}  // namespace Engine
