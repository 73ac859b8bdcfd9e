/*
 * Breaks a text into lines and places each glyph in a box. Letters are measured once, in ems, so
 * the same advances serve for every size that is tried. The search for a size keeps words whole,
 * so a word that is too wide first shrinks the text; the final break then splits words that still
 * do not fit. Each line is aligned by its own width.
 */
#include "engine/graphics/text_layout.h"

#include <limits>
#include <numeric>
#include <string>

#include "engine/graphics/utf8.h"

namespace Engine {
namespace {

constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.95f;
// A box sized from a measurement of this very text must hold it, rounding errors or not.
constexpr float kTolerance = 0.001f;

/// A text with each letter's advance; all measures are in ems.
class Paragraphs {
public:
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0;
    };

    Paragraphs(Fonts& fonts, Font font, std::string_view text) : Letters(Utf8::Decode(text)) {
        // Drops control characters such as tabs and carriage returns, which leaves the line feed
        // as the only forced break.
        std::erase_if(Letters, [](char32_t letter) { return letter < U' ' && letter != U'\n'; });
        for (std::size_t i = 0; i < Letters.size(); ++i) {
            // At the last letter, `Letters[i + 1]` is the string's terminating zero, so the end of
            // the text counts like the end of a line.
            const char32_t next = Letters[i + 1] == U'\n' ? 0 : Letters[i + 1];
            Advances.push_back(Letters[i] == U'\n' ? 0 : fonts.Advance(font, Letters[i], next));
        }
    }

    /// A word wider than `width` is left to stick out unless `splitWords` is set.
    std::vector<Line> Break(float width, bool splitWords) const {
        std::vector<Line> lines;
        // `<=` gives an empty text one empty line, and a text ending in a line feed an empty last
        // one. `Extent` relies on there being at least one line.
        for (std::size_t begin = 0; begin <= Letters.size();) {
            const std::size_t end = EndOfLine(begin, width, splitWords);
            lines.push_back({begin, end, std::accumulate(Advances.data() + begin, Advances.data() + end, 0.0f)});
            const bool atSeparator = end == Letters.size() || Letters[end] == U' ' || Letters[end] == U'\n';
            begin = atSeparator ? end + 1 : end;
        }
        return lines;
    }

    std::u32string Letters;
    std::vector<float> Advances;

private:
    std::size_t EndOfLine(std::size_t begin, float width, bool splitWords) const {
        std::size_t lastSpace = begin;
        std::size_t at = begin;
        for (float used = 0; at < Letters.size() && Letters[at] != U'\n'; ++at) {
            used += Advances[at];
            if (Letters[at] == U' ') {
                lastSpace = at;
            } else if (used > width + kTolerance) {
                // With advances of 0.5 and a width of 2.6, "to be or" reaches 3.5 at its second
                // "o", so the line ends at the space before it and is 2.5 wide.
                if (lastSpace > begin) return lastSpace;
                // At least one letter stays on the line, or `Break` would not advance in a very
                // narrow box.
                if (splitWords && at > begin) return at;
            }
        }
        return at;
    }
};

/// In ems: one line is one em high.
glm::vec2 Extent(const std::vector<Paragraphs::Line>& lines, float lineHeight) {
    return {std::ranges::max(lines, {}, &Paragraphs::Line::Width).Width,
            1 + lineHeight * static_cast<float>(lines.size() - 1)};
}

float WrapWidth(const TextFormat& format, const Rect& box, float size) {
    return format.Wrap ? box.Width() / size : std::numeric_limits<float>::infinity();
}

float FittingSize(const Paragraphs& text, const TextFormat& format, const Rect& box) {
    const float smallest = format.Shrink ? format.Size * kSmallestShrink : format.Size;
    // Tries 24, 22.8, 21.66 and so on. The smallest size is returned untested, so the text may
    // still overflow; without `Shrink` the loop does not run.
    for (float size = format.Size; size > smallest; size *= kShrinkStep) {
        const glm::vec2 extent = Extent(text.Break(WrapWidth(format, box, size), false), format.LineHeight);
        if (extent.x <= box.Width() / size + kTolerance && extent.y <= box.Height() / size + kTolerance) return size;
    }
    return smallest;
}

}  // namespace

glm::vec2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Depends on the enum's order: `Right` is 5, so 5 % 3 = 2 and 2 - 5 / 3 = 1 give (1, 0.5).
    return glm::vec2(index % 3, 2 - index / 3) / 2.0f;
}

TextLayout TextLayout::Of(Fonts& fonts, std::string_view text, const TextFormat& format, const Rect& box) {
    const Paragraphs paragraphs(fonts, format.Font, text);
    const float size = FittingSize(paragraphs, format, box);
    const auto lines = paragraphs.Break(WrapWidth(format, box, size), true);
    const glm::vec2 extent = Extent(lines, format.LineHeight) * size;
    const glm::vec2 align = ToFraction(format.Align);

    TextLayout layout;
    layout.Font = format.Font;
    layout.Size = size;
    layout.LineCount = static_cast<int>(lines.size());
    // The aligned points of box and text coincide: a 60 by 20 text, aligned `Right` in a 100 by 40
    // box at the origin, spans (40, 10) to (100, 30).
    layout.Bounds = {box.At(align) - align * extent, box.At(align) + (1.0f - align) * extent};

    // Capitals sit in the middle of their em, which is what the eye takes for centred.
    float baseline = layout.Bounds.Max.y - (1 + fonts.CapHeight(format.Font)) / 2 * size;
    for (const Paragraphs::Line& line : lines) {
        float pen = box.At(align).x - align.x * line.Width * size;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            layout.Glyphs.push_back({paragraphs.Letters[i], {pen, baseline}});
            pen += paragraphs.Advances[i] * size;
        }
        baseline -= format.LineHeight * size;
    }
    return layout;
}

}  // namespace Engine
