/*
 * Checks the conversion between UTF-8 and UTF-32, and then how TextLayout breaks lines and shrinks
 * text into a box. Lines turns a layout back into a string, so that the breaks can be compared as
 * text.
 */
#include "engine/graphics/text_layout.h"

#include <gtest/gtest.h>

#include "engine/graphics/utf8.h"

namespace Engine {
namespace {

/// The laid-out letters, with a bar wherever the baseline changes.
std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t i = 0; i < layout.Glyphs.size(); ++i) {
        // y grows upwards, so a lower pen means a new line. The first letter has nothing before it
        // to compare with.
        if (i > 0 && layout.Glyphs[i].Pen.y < layout.Glyphs[i - 1].Pen.y) text += U'|';
        text += layout.Glyphs[i].Letter;
    }
    return Utf8::Encode(text);
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(Utf8::Decode("aЖ€🐏"), U"aЖ€🐏");
    EXPECT_EQ(Utf8::Encode(U"aЖ€🐏"), "aЖ€🐏");
    // In order: a stray continuation byte, a lead byte without one, an overlong form, a surrogate,
    // a value above U+10FFFF and an impossible byte. Each whole sequence gives one replacement,
    // and the z after it survives.
    for (const char* broken : {"\x80z", "\xD0z", "\xC0\x80z", "\xED\xA0\x80z", "\xF4\x90\x80\x80z", "\xFFz"}) {
        EXPECT_EQ(Utf8::Decode(broken), U"\uFFFDz");
    }
}

TEST(TextLayout, BreaksAtSpacesLineFeedsAndInsideOverlongWords) {
    Fonts fonts;
    const TextFormat format{.Wrap = true, .Shrink = false};
    // The box is exactly as wide as six letters and a space, so the first case just fits and eight
    // letters in a row split into six and two.
    const float width = TextLayout::Of(fonts, "ооо ооо", {.Shrink = false}, {}).Bounds.Width();
    const std::pair<const char*, const char*> cases[] = {
        {"ооо ооо", "ооо ооо"}, {"ооо ооо оо", "ооо ооо|оо"}, {"о\nо", "о|о"}, {"о оооооооо", "о|оооооо|оо"}, {"", ""}};
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(TextLayout::Of(fonts, text, format, {{0, 0}, {width, 500}})), lines);
    }
}

TEST(TextLayout, ShrinksIntoItsBoxButNotBelowHalfSize) {
    Fonts fonts;
    const Rect box{{10, 10}, {110, 60}};
    EXPECT_EQ(TextLayout::Of(fonts, "Go", {}, box).Size, 24);
    EXPECT_EQ(TextLayout::Of(fonts, "Far, far too long for such a box", {}, box).Size, 12);

    const TextLayout shrunk = TextLayout::Of(fonts, "Watch an ad", {.Align = Alignment::BottomRight}, box);
    // The width has to end between 95 and 100 in a box 100 wide: shrunk no further than needed.
    EXPECT_NEAR(shrunk.Bounds.Width(), 97.5f, 2.5f);
    EXPECT_EQ(shrunk.Bounds.Max.x, 110);
    EXPECT_EQ(shrunk.Bounds.Min.y, 10);
}

}  // namespace
}  // namespace Engine
