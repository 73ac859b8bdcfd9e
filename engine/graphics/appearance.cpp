/*
 * Ties the fields of colours, sprites and texts to their schema names, and lays texts out through
 * two caches, so that measuring a text never displaces its placed layout.
 */
#include "engine/graphics/appearance.h"

#include "engine/data/schema.h"

namespace Engine {

void ColorHolder::Describe(Schema<ColorHolder>& schema) {
    schema.Field("color", &ColorHolder::_color);
}

void SpriteHolder::Describe(Schema<SpriteHolder>& schema) {
    schema.Field("sprite", &SpriteHolder::_sprite);
}

void TextHolder::Describe(Schema<TextHolder>& schema) {
    schema.Field("text", &TextHolder::_text).Field("font", &TextHolder::_font).Field("size", &TextHolder::_size);
    schema.Field("align", &TextHolder::_align).Field("wrap", &TextHolder::_wrap).Field("shrink", &TextHolder::_shrink);
    schema.Field("lineHeight", &TextHolder::_lineHeight).Field("outline", &TextHolder::_outline);
    schema.Field("shadow", &TextHolder::_shadow).Field("outlineColor", &TextHolder::_outlineColor);
}

const TextLayout& TextHolder::LayoutIn(Fonts& fonts, const Rect& box) const {
    return _placed.Get(fonts, _text, Format(), box);
}

glm::vec2 TextHolder::Measure(Fonts& fonts, std::optional<float> width) const {
    TextFormat format = Format();
    // The box below has no height to shrink into.
    format.Shrink = false;
    format.Wrap = _wrap && width;
    // A width of 200 gives a box from (0, 0) to (200, 0); without one, 0 stands in and wrapping is
    // off.
    return _measured.Get(fonts, _text, format, {{0, 0}, {width.value_or(0), 0}}).Bounds.Size();
}

const TextLayout& TextHolder::Cache::Get(Fonts& fonts, const std::string& text, const TextFormat& format,
                                         const Rect& box) {
    // `Text` starts without a value, which differs even from an empty string, so the first call
    // always lays out.
    if (Text != text || Box != box) *this = {text, box, TextLayout::Of(fonts, text, format, box)};
    return Layout;
}

}  // namespace Engine
