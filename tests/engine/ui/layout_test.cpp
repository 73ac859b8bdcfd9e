/*
 * Checks the pixel edges of laid out rectangles, both anchored ones as the window changes size and
 * a row as one of its children is hidden.
 */
#include <gtest/gtest.h>

#include "engine/graphics/screen.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace Engine {
namespace {

class LayoutTest : public testing::Test, public Testing::TestWorld {
protected:
    /// Left, bottom, right and top, in whole pixels.
    static std::array<int, 4> Edges(Node& root, std::string_view path) {
        const Rect rect = RectTransform::Of(*root.Find(path)).ScreenRect();
        const glm::ivec2 min = glm::round(rect.Min);
        const glm::ivec2 max = glm::round(rect.Max);
        return {min.x, min.y, max.x, max.y};
    }
};

TEST_F(LayoutTest, RectanglesKeepToTheirEdgesAndScaleWithTheWindow) {
    Node& root = LoadScene(R"({"Canvas": {}, "children": [
        {"name": "Corner", "RectTransform": {"anchor": "TopRight", "position": [-20, -20], "size": [100, 60]}},
        {"name": "Bar", "RectTransform": {"anchor": "BottomEdge", "margin": [40, 0], "size": [0, 80]}}]})");
    // The scale is the smaller of width / 1280 and height / 720. At 1920 by 1080 it is 1.5, so the
    // corner's gap of 20 becomes 30 and its right edge 1890. At 640 by 720 the width decides, with
    // 0.5.
    const struct {
        Vector2 Window;
        std::array<int, 4> Corner;
        std::array<int, 4> Bar;
    } cases[] = {
        {{1280, 720}, {1160, 640, 1260, 700}, {40, 0, 1240, 80}},
        {{1920, 1080}, {1740, 960, 1890, 1050}, {60, 0, 1860, 120}},
        {{1600, 720}, {1480, 640, 1580, 700}, {40, 0, 1560, 80}},
        {{640, 720}, {580, 680, 630, 710}, {20, 0, 620, 40}},
    };
    for (const auto& [window, corner, bar] : cases) {
        World.System<Screen>().SetSize(window);
        EXPECT_EQ(Edges(root, "Corner"), corner);
        EXPECT_EQ(Edges(root, "Bar"), bar);
    }
    // The window is still 640 by 720 here. Local points count from this rectangle's top right
    // corner, (630, 710), so (-10, -10) / 0.5 gives (-20, -20).
    EXPECT_EQ(RectTransform::Of(*root.Find("Corner")).ScreenToLocalPoint({620, 700}), Vector2(-20, -20));
}

TEST_F(LayoutTest, RowClosesUpAroundAHiddenChildAndSharesWhatIsLeft) {
    Node& root = LoadScene(R"({"Canvas": {}, "children": [
        {"name": "Row", "RectTransform": {"anchor": "BottomLeft", "size": [400, 50]},
         "Layout": {"spacing": 10, "padding": 5}, "children": [
            {"name": "Icon", "RectTransform": {"size": [40, 40]}},
            {"name": "Label", "RectTransform": {"anchor": "Fill"}},
            {"name": "Price", "RectTransform": {"size": [60, 20]}}]}]})");
    // The label gets what is left: 400 less 10 for padding, 20 for spacing and 40 + 60 for its
    // neighbours is 270, from 55 to 325.
    EXPECT_EQ(Edges(root, "Row/Label"), (std::array{55, 5, 325, 45}));
    EXPECT_EQ(Edges(root, "Row/Price"), (std::array{335, 15, 395, 35}));

    // The icon's 40 and one gap of 10 go to the label. The edges are up to date without a Step in
    // between.
    root.Find("Row/Icon")->SetActive(false);
    EXPECT_EQ(Edges(root, "Row/Label"), (std::array{5, 5, 325, 45}));
}

}  // namespace
}  // namespace Engine
