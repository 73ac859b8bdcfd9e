/*
 * Renders small SVG pictures and text and checks what comes out: the pixels read back, the size of
 * the DrawList and the number of uploads. The fixture's Paint records into _list, lets the atlas
 * finish the frame, draws on an off-screen surface and leaves the result in _picture, so a test
 * looks at _picture and _list after painting. The tests outside the fixture have no surface: they
 * call FinishFrame themselves and count Uploads to learn when something was rasterised.
 */
#include "engine/graphics/painter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "engine/display/surface.h"
#include "tests/support/poll_until.h"

namespace Engine {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};

// The size is fixed at 30 by 20, so pivots, borders and scales in the tests are worked out from
// those numbers. The attributes land inside the svg tag, the body between its tags.
Sprite Picture(std::string_view body, std::string_view attributes = "") {
    return Sprite::Parse("picture", fmt::format(R"(<svg width="30" height="20" {}>{}</svg>)", attributes, body));
}

/// Paints through the real back end, on 100 by 100 black pixels.
class PainterTest : public testing::Test {
protected:
    /// A still picture, with time to rasterise all of it.
    void Paint(const std::function<void(Painter&)>& paint, Color background = Color::Black()) {
        _list.Clear();
        _list.Background = background;
        // Only one frame is painted, so a picture put off until later would be missing from the
        // pixels.
        _atlas.TakeTime();
        Painter painter(_list, _atlas, {100, 100});
        paint(painter);
        // The uploads reach the list here: after the painting that asks for pictures, and before
        // the drawing that needs them.
        _atlas.FinishFrame(_list);
        _surface.Draw(_list);
        _picture = _surface.ReadPixels();
    }

    // The painter's y grows upwards and the bitmap's downwards: y = 0 is row 99.
    Pixel At(int x, int y) const { return _picture.At(x, 99 - y); }
    auto Count(Pixel pixel) const { return std::ranges::count(_picture.Pixels(), pixel); }

    Surface _surface{{.Size = {100, 100}, .OffScreen = true}};
    // Declared before the atlas, which is constructed from it and must be destroyed first.
    Fonts _fonts;
    Atlas _atlas{_fonts};
    DrawList _list;
    Bitmap _picture;
};

TEST(Sprite, ReadsItsPivotAndBorderAndRefusesBrokenOnes) {
    const Sprite sprite = Picture("", "data-pivot='6 15' data-border=\"1 2 3 4\"");
    // The pivot is given from the top left in picture units and kept as a share from the bottom
    // left: 6 / 30 = 0.2 and 1 - 15 / 20 = 0.25.
    EXPECT_EQ(sprite.Pivot(), glm::vec2(0.2f, 0.25f));
    EXPECT_EQ(sprite.Border(), (Insets{1, 2, 3, 4}));

    for (const char* broken : {"", "<svg", "<svg width='3", "<svg width='3'>", "<svg width='0' height='1'>",
                               "<svg width='1' height='1' data-pivot='1'>"}) {
        EXPECT_THROW(Sprite::Parse("broken", broken), Base::FormatError) << broken;
    }
}

TEST_F(PainterTest, WhiteArtOnWhiteHasNoDarkFringe) {
    const Sprite disc =
        Picture(R"(<circle cx="15" cy="10" r="8" fill="#FFFFFF"/><rect width="3" height="20" fill="#FFFFFF"/>)");
    // Turned and placed between pixels, the edges are partly transparent and get blended. White
    // over white must stay white at any coverage, while an edge colour mixed with black would
    // lower the red.
    Paint([&](Painter& painter) { painter.DrawSprite(disc, Affine::From({50.3f, 49.6f}, 20, {230, 230}), {}); },
          Color::White());

    EXPECT_GE(std::ranges::min(_picture.Pixels(), {}, &Pixel::R).R, 254);
}

TEST_F(PainterTest, TilesLeaveNoSeamsAndOnlyVisibleOnesAreDrawn) {
    const Sprite tile = Picture(R"(<rect width="30" height="20" fill="#FF0000"/>)");
    Paint([&](Painter& painter) {
        // A tile covers 33.9 by 15.4 pixels, so its edges fall between pixels, where a seam would
        // let the black through.
        painter.DrawTiled(tile, Affine::From({0.4f, 0.7f}, 0, {1.13f, 0.77f}), {{-9000, -9000}, {9000, 9000}}, 1, {});
    });

    EXPECT_EQ(Count(kRed), 100 * 100);
    EXPECT_EQ(_list.Batches.size(), 1);
    // 100 pixels touch at most 4 columns and 8 rows of tiles, at six vertices a tile. The limit
    // has one column to spare, yet is far below what the whole 18000 by 18000 rectangle would
    // need.
    EXPECT_LE(_list.Vertices.size(), 5 * 8 * 6);
}

TEST_F(PainterTest, FillsShowTheirShare) {
    using enum Fill::Direction;
    // Each case has a point just inside the fill and one just outside. The round fills start at
    // the top: an eighth clockwise ends at 45 degrees, so (60, 90), at about 14, is shown and (90,
    // 60), at about 76, is not. Three quarters the other way leave only the upper right quarter
    // empty.
    const std::tuple<Fill, glm::ivec2, glm::ivec2> cases[] = {
        {{Right, 0.25f}, {10, 50}, {30, 50}},      {{Left, 0.25f}, {90, 50}, {70, 50}},
        {{Up, 0.25f}, {50, 10}, {50, 30}},         {{Down, 0.25f}, {50, 90}, {50, 70}},
        {{Clockwise, 0.125f}, {60, 90}, {90, 60}}, {{CounterClockwise, 0.75f}, {90, 40}, {90, 60}}};
    for (const auto& [fill, shown, hidden] : cases) {
        Paint([&](Painter& painter) { painter.DrawImage({}, {}, {{0, 0}, {100, 100}}, {}, fill); });
        EXPECT_EQ(At(shown.x, shown.y), kWhite);
        EXPECT_EQ(At(hidden.x, hidden.y), kBlack);
        // The slack is for slanted edges: the eighth should have 1250 white pixels, but its
        // diagonal crosses 50 that may be blended and equal neither colour.
        EXPECT_NEAR(Count(kWhite), fill.Amount * 100 * 100, 50);
    }
}

TEST_F(PainterTest, SlicedBorderKeepsItsWidthAndStaysSharpBetweenPixels) {
    const Sprite frame = Picture(
        R"(<rect width="30" height="20" fill="#FF0000"/><rect x="4" y="4" width="22" height="12" fill="#FFFFFF"/>)",
        R"(data-border="6 6 6 6")");
    Paint([&](Painter& painter) {
        // Without snapping, the offsets 5.3 and 5.4 would leave blended edge pixels, which neither
        // count below would include.
        painter.SetPixelExact(true);
        painter.DrawSliced(frame, Affine::From({5.3f, 5.4f}, 0, {1.5f, 1.5f}), {{0, 0}, {60, 40}}, 1, {});
    });

    // 60 by 40 at scale 1.5 is 90 by 60 pixels. The red band is 4 wide and lies wholly within the
    // border of 6, so it is scaled to 6 pixels but not stretched with the middle: 90 - 12 = 78 and
    // 60 - 12 = 48.
    EXPECT_EQ(Count(kWhite), 78 * 48);
    EXPECT_EQ(Count(kRed), 90 * 60 - 78 * 48);
}

TEST_F(PainterTest, LargeSpriteLosesNothingOnceItsEmptyCornersAreKnown) {
    const Sprite wedge = Picture(R"(<path d="M15 1 L29 19 L1 19Z" fill="#FF0000"/>)");
    const auto paint = [&](Painter& painter) { painter.DrawSprite(wedge, Affine::From({50, 50}, 0, {900, 450}), {}); };
    Paint(paint);
    // A copy, because the second Paint overwrites _picture.
    const Bitmap whole = _picture;
    Paint(paint);

    // The second painting must come from what the atlas already holds, so a difference in the
    // pixels can only come from how it is drawn.
    EXPECT_TRUE(_list.Uploads.empty());
    EXPECT_TRUE(std::ranges::equal(whole.Pixels(), _picture.Pixels(),
                                   [](Pixel a, Pixel b) { return std::abs(a.R - b.R) <= 2; }));
}

TEST(Atlas, ReusesPagesThatAreNoLongerDrawnFrom) {
    Fonts fonts;
    Atlas atlas(fonts);
    DrawList list;
    const Sprite kept = Picture("");
    const Sprite passing = Picture("");
    // Another width in each frame, so that the picture of the frame before cannot serve again.
    const auto pageFilling = [](int frame) { return glm::ivec2(1030 + frame, 1030); };
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(atlas.Exact(kept, {8, 8}).Page, 0);
        EXPECT_LT(atlas.Exact(passing, pageFilling(frame)).Page, 8);
        atlas.FinishFrame(list);
        // The first frame makes both pictures, later ones only the passing one. The kept picture
        // is asked for in every frame and so must hold its place on page 0, while ten large ones
        // make do with the pages below 8.
        EXPECT_EQ(list.Uploads.size(), frame == 0 ? 2 : 1);
    }

    atlas.Exact(passing, pageFilling(1));
    atlas.FinishFrame(list);
    EXPECT_EQ(list.Uploads.size(), 1) << "a picture whose page was reused must be rasterised again";
}

TEST(Atlas, MakesWhatMovesOrGrowsAsideAndDrawsTheNearestSizeMeanwhile) {
    Fonts fonts;
    Atlas atlas(fonts);
    DrawList list;
    const Sprite sprite = Picture("");
    // The last measure grows with the size, 4 at 64 and 8 at 128, so the letter keeps its
    // proportions.
    const auto letterAt = [&](int size, Atlas::Wait wait) {
        return atlas.Letter(Font::Title, U'B', size, 4.0f * static_cast<float>(size) / 64, wait);
    };
    // Until each is made, and counting its uploads.
    std::size_t uploads = 0;
    // Asks again in each frame until isMade holds. The answer is taken before FinishFrame, and the
    // uploads of that last frame are still added.
    const auto madeAside = [&](const std::function<bool()>& isMade) {
        return Testing::PollUntil([&] {
            const bool done = isMade();
            atlas.FinishFrame(list);
            uploads += list.Uploads.size();
            return done;
        });
    };

    // New to the atlas: nothing to draw in this frame. (The other thread may be done by its end.)
    EXPECT_TRUE(atlas.Scaled(sprite, 1).IsComing);
    EXPECT_TRUE(letterAt(64, Atlas::Wait::No).Area.IsEmpty());
    ASSERT_TRUE(
        madeAside([&] { return !atlas.Scaled(sprite, 1).IsComing && !letterAt(64, Atlas::Wait::No).Area.IsEmpty(); }));
    EXPECT_EQ(uploads, 2) << "each is made once";
    const Atlas::Region first = atlas.Scaled(sprite, 1);
    const Atlas::Glyph letter = letterAt(64, Atlas::Wait::Yes);

    // Grown by a step: what there is stands in, scaled, and nothing is made in the frame.
    const Atlas::Region standIn = atlas.Scaled(sprite, 1.6f);
    const Atlas::Glyph grown = letterAt(81, Atlas::Wait::Yes);
    EXPECT_EQ(standIn.Size, first.Size);
    EXPECT_EQ(grown.Region.Uv.Min, letter.Region.Uv.Min);
    // The same place in the atlas, but an area stretched by 81 / 64: the old pixels are drawn
    // larger.
    EXPECT_NEAR(grown.Area.Size().y, letter.Area.Size().y * 81.0f / 64, 0.01f);
    uploads = 0;
    EXPECT_TRUE(madeAside([&] {
        return atlas.Scaled(sprite, 1.6f).Size != first.Size &&
               letterAt(81, Atlas::Wait::Yes).Region.Uv.Min != letter.Region.Uv.Min;
    }));
    EXPECT_EQ(uploads, 2);

    // A letter that stands still and has no other size is made at once; so is everything in a still picture.
    EXPECT_FALSE(atlas.Letter(Font::Body, U'B', 20, 0).Area.IsEmpty());
    atlas.FinishFrame(list);
    EXPECT_EQ(list.Uploads.size(), 1);
    atlas.TakeTime();
    EXPECT_GT(atlas.Scaled(sprite, 3).Size.x, 80);
    EXPECT_GT(letterAt(128, Atlas::Wait::No).Area.Size().y, grown.Area.Size().y);
    atlas.FinishFrame(list);
    EXPECT_EQ(list.Uploads.size(), 2);
}

TEST(Painter, ShowsWhatMovesOrGrowsWithAllItsLettersOrNone) {
    Fonts fonts;
    Atlas atlas(fonts);
    DrawList list;
    // Not pixel-exact: as for what moves or grows.
    const Affine toScreen = Affine::From({50, 50}, 0, {1, 1});
    const TextPaint paint{.Color = Color::White(), .Outline = 2};
    // Returns the number of vertices; 0 means that the text was held back. The list is cleared
    // first, or vertices of earlier calls would count too.
    const auto draw = [&](std::string_view text) {
        list.Clear();
        Painter(list, atlas, {100, 100})
            .DrawText(TextLayout::Of(fonts, text, {}, {{-50, -20}, {50, 20}}), toScreen, paint);
        atlas.FinishFrame(list);
        return list.Vertices.size();
    };
    ASSERT_TRUE(Testing::PollUntil([&] { return draw("Bonk") > 0; }));
    const std::size_t word = draw("Bonk");

    // The new letter has no other size to stand in for it; the rest are there, but the word waits for it.
    EXPECT_EQ(draw("Bonk!"), 0);
    ASSERT_TRUE(Testing::PollUntil([&] { return draw("Bonk!") > 0; }));
    EXPECT_GT(draw("Bonk!"), word);
}

}  // namespace
}  // namespace Engine
