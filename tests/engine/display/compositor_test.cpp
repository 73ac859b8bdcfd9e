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
        root.Find("Far")->SetPosition({6, 0, 0});
        root.Find("Asleep")->SetActive(true);
        root.Find("Hud/Panel")->SetActive(true);
        root.Find("Hud/Panel")->GetComponent<CanvasGroup>()->SetAlpha(1);
        Step();
    }

    Compositor _compositor{World};
};

TEST_F(CompositorTest, HasAScenesHiddenPicturesReadyOnceItHasLoaded) {
    _compositor.Compose();
    Node& root = LoadScene(kHidden);
    // Small pictures may be ready by the end of this very frame.
    EXPECT_TRUE(Testing::PollUntil([&] {
        _compositor.Compose();
        return !_compositor.IsPreparing();
    }));

    Reveal(root);
    const DrawList& list = _compositor.Compose();
    EXPECT_TRUE(list.Uploads.empty()) << list.Uploads.size() << " pictures were rasterised when they showed";
    EXPECT_FALSE(list.Vertices.empty());
}

TEST_F(CompositorTest, ShowsWhatIsStillBeingPreparedAtOnceOnScreenAndSoonInTheWorld) {
    Surface surface({.OffScreen = true});
    Node& root = LoadScene(kHidden);
    surface.Draw(_compositor.Compose());
    Reveal(root);
    surface.Draw(_compositor.Compose());
    EXPECT_EQ(surface.ReadPixels().At(640, 360), kBlue);

    EXPECT_TRUE(Testing::PollUntil([&] {
        const Bitmap picture = surface.ReadPixels();
        surface.Draw(_compositor.Compose());
        return picture.At(340, 360) == kRed && picture.At(940, 360) == kGreen;
    }));
}

}  // namespace
}  // namespace Engine
