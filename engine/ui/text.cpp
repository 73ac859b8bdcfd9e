/*
 * Draws a laid-out text with an optional selection and caret: the selection first, the letters
 * over it and the caret last. Selection and caret are letter indices into the glyphs of the
 * layout, and both become rectangles of the layout's letter size in height, set around the
 * vertical middle of the text.
 */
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
    const auto xBefore = [&layout](std::size_t letter) {
        // An index past the last glyph gives the right edge, so a caret after the final letter, or
        // a selection up to it, needs no glyph there.
        return letter < layout.Glyphs.size() ? layout.Glyphs[letter].Pen.x : layout.Bounds.Max.x;
    };
    const float middle = layout.Bounds.Center().y;
    if (const auto [first, end] = _selection; first < end) {
        // Behind the letters, in their own colour faintly, so that they stay legible on any field.
        constexpr float kSelectionAlpha = 0.25f;
        const Color color = GetColor();
        const Rect marked{{xBefore(first), middle - layout.Size / 2}, {xBefore(end), middle + layout.Size / 2}};
        painter.DrawImage({}, toScreen, marked, {color.R, color.G, color.B, color.A * kSelectionAlpha});
    }
    painter.DrawText(layout, toScreen, Paint(GetColor()));
    if (!_caret) return;

    constexpr float kCaretWidth = 2;
    painter.DrawImage({}, toScreen, Rect::FromCenter({xBefore(*_caret), middle}, {kCaretWidth, layout.Size}),
                      GetColor());
}

Fonts& Text::GetFonts() const {
    return GetWorld().System<Screen>().GetFonts();
}

}  // namespace Engine
