#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/fonts.h"
#include "engine/graphics/geometry.h"

namespace Engine {

/// One of nine places in a rectangle, in reading order.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the rectangle, from its lower left corner.
glm::vec2 ToFraction(Alignment alignment);

struct TextFormat {
    Engine::Font Font = Engine::Font::Title;
    float Size = 24;
    Alignment Align = Alignment::Center;
    /// Lines break at spaces to stay inside the box.
    bool Wrap = false;
    /// Text that would overflow its box is set smaller, down to half its size.
    bool Shrink = true;
    /// From baseline to baseline, in ems.
    float LineHeight = 1.25f;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A text broken into lines and placed in a box, in the box's units.
struct TextLayout {
    struct Glyph {
        char32_t Letter = 0;
        /// On the baseline.
        glm::vec2 Pen{0};
    };

    static TextLayout Of(Fonts& fonts, std::string_view text, const TextFormat& format, const Rect& box);

    Engine::Font Font = Engine::Font::Title;
    /// The size after shrinking.
    float Size = 0;
    int LineCount = 0;
    Rect Bounds;
    /// Every letter but the line breaks.
    std::vector<Glyph> Glyphs;
};

}  // namespace Engine
