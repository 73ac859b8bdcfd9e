#pragma once

#include <optional>
#include <string>

#include "engine/container/injected.h"
#include "engine/graphics/painter.h"

// What things in the world and in the user interface have in common. Each can be searched for like a component.
namespace Engine {

class ColorHolder {
public:
    static void Describe(Schema<ColorHolder>& schema);
    virtual ~ColorHolder() = default;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = alpha; }

private:
    Color _color;
};

class SpriteHolder {
public:
    static void Describe(Schema<SpriteHolder>& schema);
    virtual ~SpriteHolder() = default;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

private:
    Sprite _sprite;
};

/// A UTF-8 text and how it is set.
class TextHolder {
public:
    static void Describe(Schema<TextHolder>& schema);
    virtual ~TextHolder() = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

protected:
    TextFormat Format() const { return {_font, _size, _align, _wrap, _shrink, _lineHeight}; }
    TextPaint Paint(Color color) const { return {color, _outline, _shadow, _outlineColor}; }
    /// Kept until the text or the box changes.
    const TextLayout& LayoutIn(Fonts& fonts, const Rect& box) const;
    /// The room that the text takes at full size; with no `width`, unwrapped.
    glm::vec2 Measure(Fonts& fonts, std::optional<float> width) const;

private:
    struct Cache {
        const TextLayout& Get(Fonts& fonts, const std::string& text, const TextFormat& format, const Rect& box);

        std::optional<std::string> Text;
        Rect Box;
        TextLayout Layout;
    };

    std::string _text;
    Font _font = TextFormat().Font;
    float _size = TextFormat().Size;
    Alignment _align = TextFormat().Align;
    bool _wrap = TextFormat().Wrap;
    bool _shrink = TextFormat().Shrink;
    float _lineHeight = TextFormat().LineHeight;
    float _outline = 0;
    float _shadow = 0;
    Color _outlineColor = TextPaint().OutlineColor;

    mutable Cache _placed;
    mutable Cache _measured;
};

}  // namespace Engine
