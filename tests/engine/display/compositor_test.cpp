/*
 * Tests the compositor's draw list: whether pictures of hidden nodes are ready before they show,
 * what appears when they aren't, and the order of drawing as nodes change. The pictures are flat
 * squares in known colours, so a pixel or a vertex tint tells which node was drawn. Two tests read
 * the list itself, and the one between them draws it on an off-screen surface and reads the pixels
 * back.
 */
#include "engine/display/compositor.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/display/surface.h"
#include "engine/ui/ui.h"
#include "tests/support/poll_until.h"
#include "tests/support/test_world.h"

namespace Engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Out of sight, inactive, and a transparent panel in an inactive part of the screen.
constexpr const char* kHidden = R"({"children": [
    {"name": "Camera", "position": [0, 30, 30], "rotation": [45, 180, 0], "Camera": {"background": "#000000"}},
    {"name": "Far", "position": [60, 0, 0], "SpriteRenderer": {"sprite": "art/red.svg"}},
    {"name": "Asleep", "active": false, "position": [-6, 0, 0], "SpriteRenderer": {"sprite": "art/green.svg"}},
    {"name": "Hud", "Canvas": {}, "children": [
        {"name": "Panel", "active": false, "RectTransform": {"size": [200, 200]}, "CanvasGroup": {"alpha": 0},
         "Image": {"sprite": "art/blue.svg"}}]}
]})";

// Coloured so that the draw list tells them apart. The pair's two parts have one place in the order.
constexpr const char* kCrowd = R"({"children": [
    {"name": "Camera", "position": [0, 30, 30], "rotation": [45, 180, 0], "Camera": {}},
    {"name": "Front", "position": [0, 0, 4], "SpriteRenderer": {"sprite": "art/red.svg", "color": "#0000FF"}},
    {"name": "Back", "position": [0, 0, -4], "SpriteRenderer": {"sprite": "art/red.svg", "color": "#FF0000"}},
    {"name": "Middle", "position": [1, 0, 0], "SpriteRenderer": {"sprite": "art/red.svg", "color": "#00FF00"}},
    {"name": "Pair", "position": [-1, 0, 2], "SortingGroup": {}, "children": [
        {"name": "Left", "position": [-1, 0, 0], "SpriteRenderer": {"sprite": "art/red.svg", "color": "#FFFF00"}},
        {"name": "Right", "position": [1, 0, 0], "SpriteRenderer": {"sprite": "art/red.svg", "color": "#00FFFF"}}]},
    {"name": "Late", "active": false, "position": [2, 0, 3],
     "SpriteRenderer": {"sprite": "art/red.svg", "color": "#FFFFFF"}}
]})";

class CompositorTest : public testing::Test, public Testing::TestWorld {
protected:
    CompositorTest() {
        for (const auto& [name, colour] : {std::pair("red", "#FF0000"), {"green", "#00FF00"}, {"blue", "#0000FF"}}) {
            World.Assets().AddFile(fmt::format("art/{}.svg", name),
                                   fmt::format(R"(<svg width="100" height="100"><rect width="100" height="100" )"
                                               R"(fill="{}"/></svg>)",
                                               colour));
        }
    }

    /// Moves and shows what the scene hid.
    void Reveal(Node& root) {
        // From x = 60, outside the camera's view, to a place inside it.
        root.Find("Far")->SetPosition({6, 0, 0});
        root.Find("Asleep")->SetActive(true);
        root.Find("Hud/Panel")->SetActive(true);
        // Activating the panel isn't enough, as its group's alpha of 0 would keep it transparent.
        root.Find("Hud/Panel")->GetComponent<CanvasGroup>()->SetAlpha(1);
        Step();
    }

    /// The colours of what is drawn, from the first to the last.
    std::vector<Pixel> DrawnColours() {
        std::vector<Pixel> colours;
        for (const DrawList::Vertex& vertex : _compositor.Compose().Vertices) {
            // A sprite's vertices share one tint, so each run of equal tints becomes one entry.
            // Neighbours of the same colour would merge, so a scene tested this way needs a
            // different colour for each sprite.
            if (colours.empty() || colours.back() != vertex.Tint) colours.push_back(vertex.Tint);
        }
        return colours;
    }

    // Built on the World of the TestWorld base, which exists before this member and outlives it.
    Compositor _compositor{World};
};

TEST_F(CompositorTest, HasAScenesHiddenPicturesReadyOnceItHasLoaded) {
    _compositor.Compose();
    Node& root = LoadScene(kHidden);
    // Small pictures may be ready by the end of this very frame.
    EXPECT_TRUE(Testing::PollUntil([&] {
        // Composing inside the poll takes the finished pictures into these frames, so their
        // uploads are over before the reveal.
        _compositor.Compose();
        return !_compositor.IsPreparing();
    }));

    Reveal(root);
    const DrawList& list = _compositor.Compose();
    // An upload in this frame would mean that a picture was only made once it was needed.
    EXPECT_TRUE(list.Uploads.empty()) << list.Uploads.size() << " pictures were rasterised when they showed";
    // Keeps the check above from passing on a frame that draws nothing at all.
    EXPECT_FALSE(list.Vertices.empty());
}

TEST_F(CompositorTest, ShowsWhatIsStillBeingPreparedAtOnceOnScreenAndSoonInTheWorld) {
    Surface surface({.OffScreen = true});
    Node& root = LoadScene(kHidden);
    // Drawn right after loading, without waiting for the preparation as the test above does.
    surface.Draw(_compositor.Compose());
    Reveal(root);
    surface.Draw(_compositor.Compose());
    // The panel covers the centre of the screen and must be there in the first frame after the
    // reveal. The two sprites in the world may take some frames more.
    EXPECT_EQ(surface.ReadPixels().At(640, 360), kBlue);

    EXPECT_TRUE(Testing::PollUntil([&] {
        // Read before the next draw, so it shows the previous frame. The camera is turned by 180
        // degrees, which puts x = 6 to the left of the centre, at 340, and x = -6 to the right, at
        // 940.
        const Bitmap picture = surface.ReadPixels();
        surface.Draw(_compositor.Compose());
        return picture.At(340, 360) == kRed && picture.At(940, 360) == kGreen;
    }));
}

TEST_F(CompositorTest, DrawsFromTheBackToTheFrontAsThingsMoveComeAndGo) {
    constexpr Pixel kYellow{255, 255, 0, 255};
    constexpr Pixel kCyan{0, 255, 255, 255};
    constexpr Pixel kWhite{255, 255, 255, 255};
    Node& root = LoadScene(kCrowd);
    // The camera stands on the positive z side, so a smaller z is farther away and drawn earlier:
    // -4, 0, the pair at 2, then 4. Late, at 3, is still inactive.
    EXPECT_EQ(DrawnColours(), (std::vector{kRed, kGreen, kYellow, kCyan, kBlue}));

    // Now the nearest of all, so it goes from first to last.
    root.Find("Back")->SetPosition({0, 0, 8});
    EXPECT_EQ(DrawnColours(), (std::vector{kGreen, kYellow, kCyan, kBlue, kRed}));

    root.Find("Late")->SetActive(true);
    // At z = 3 it comes between the pair at 2 and Front at 4.
    EXPECT_EQ(DrawnColours(), (std::vector{kGreen, kYellow, kCyan, kWhite, kBlue, kRed}));
    root.Find("Middle")->SetActive(false);
    EXPECT_EQ(DrawnColours(), (std::vector{kYellow, kCyan, kWhite, kBlue, kRed}));

    // Left and Right share their depth, so sibling order decides between them and cyan now
    // precedes yellow. Moving Late to z = -6 makes it the farthest, so white is drawn first.
    root.Find("Pair/Right")->SetSiblingIndex(0);
    root.Find("Late")->SetPosition({2, 0, -6});
    EXPECT_EQ(DrawnColours(), (std::vector{kWhite, kCyan, kYellow, kBlue, kRed}));
}

}  // namespace
}  // namespace Engine
