/*
 * Puts one scene through physics, navigation, particles, sound, animation and interface together:
 * with no display, drawn off screen, and in windows on a virtual desktop. A ram walks into a
 * trigger whose event starts the particles and the bell, tires the ram and shows a toast, and the
 * tests look for those effects. The window tests act from outside, through the desktop's mouse,
 * keyboard and focus, then pump events until the engine has reacted. Others ask the desktop where
 * the window ended up and compare that with the screen size that the engine reports.
 */
#include <functional>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/child_process.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/display/display.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/ui.h"
#include "tests/support/poll_until.h"
#include "tests/support/test_world.h"
#include "tests/support/virtual_desktop.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// A bit of everything that the engine offers.
constexpr const char* kShowcase = R"({"children": [
    {"name": "Camera", "position": [0, 30, 30], "rotation": [45, 180, 0], "Camera": {"background": "#93CC54"}},
    {"name": "Ground", "BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}, "NavSurface": {"size": [30, 20]}},
    {"template": "templates/world/trees/oak.json", "position": [4, 0, -2]},
    {"name": "Gate", "position": [-4, 0, 0], "SphereCollider": {"trigger": true, "radius": 1, "detects": [8]},
     "SpriteRenderer": {"sprite": "art/world/ground/charge_ring.svg", "layer": "Ground", "_Arc1": 90},
     "Tripwire": {"entered": [{"target": "Stars", "call": "ParticleSystem.Play"},
                              {"target": "Bell", "call": "AudioSource.Play"},
                              {"target": "Ram/Visual", "call": "Animator.SetBool", "with": "Fatigue_b", "value": true},
                              {"target": "Toast", "activate": true}]}},
    {"name": "Stars", "position": [-4, 2, 0],
     "ParticleSystem": {"emitters": [{"sprites": ["art/effects/star.svg"], "count": 12, "speed": 3, "life": 2}]}},
    {"name": "Bell", "AudioSource": {"clip": "sound/level_up.ogg"}},
    {"name": "Ram", "layer": 8, "rotation": [0, 180, 0], "CharacterController": {}, "children": [
        {"template": "templates/rigs/ram.json"},
        {"position": [0, 2.8, 0], "WorldText": {"text": "Баран", "size": 40, "outline": 4}},
        {"position": [0, 3.6, 0], "scale": 0.01, "Canvas": {"space": "World"}, "RectTransform": {"size": [120, 20]},
         "Image": {"color": "#D04040", "fill": 0.6}}]},
    {"name": "Sheep", "position": [8, 0, -2], "rotation": [0, 180, 0], "NavAgent": {},
     "children": [{"template": "templates/rigs/sheep.json"}]},
    {"name": "Hud", "Canvas": {}, "children": [
        {"name": "Toast", "active": false, "RectTransform": {"anchor": "Top", "size": [400, 80]},
         "Image": {"sprite": "art/ui/toast.svg"}, "children": [{"Text": {"text": "Through the gate", "color": "#000000"}}]},
        {"name": "Veil", "RectTransform": {"anchor": "BottomRight", "size": [100, 100]}, "CanvasGroup": {"alpha": 0.5},
         "Image": {"color": "#000000"}},
        {"name": "List", "RectTransform": {"anchor": "TopRight", "size": [200, 100], "clip": true},
         "ScrollView": {"content": "Rows"}, "children": [
            {"name": "Rows", "RectTransform": {"anchor": "TopEdge"}, "Layout": {"direction": "Column"}, "children": [
                {"RectTransform": {"size": [200, 70]}, "Image": {"sprite": "art/ui/button_blue.svg"}, "Button": {}},
                {"RectTransform": {"size": [200, 70]}, "Image": {"color": "#FF0000"}, "Toggle": {}}]}]},
        {"name": "Volume", "RectTransform": {"anchor": "TopLeft", "size": [200, 40]}, "Slider": {"fill": "Fill"},
         "Image": {"color": "#FFFFFF"}, "children": [{"name": "Fill", "Image": {"color": "#3080FF"}}]},
        {"name": "Pad", "RectTransform": {"anchor": "Center", "size": [100, 100]}, "PressCounter": {}},
        {"name": "Name", "RectTransform": {"anchor": "BottomLeft", "size": [300, 60]}, "TextInput": {"label": "Label"},
         "Image": {"sprite": "art/ui/input_field.svg"}, "children": [{"name": "Label", "Text": {"color": "#000000"}}]}]}
]})";

// Turns a physics trigger into an event whose actions are listed in the scene's JSON. The gate's
// collider detects layer 8, which is the ram's.
class Tripwire final : public Component {
public:
    static void Describe(Schema<Tripwire>& schema) { schema.Field("entered", &Tripwire::_entered); }

private:
    void OnTriggerEnter(Collider&) override { _entered.Invoke(); }

    DataEvent<> _entered;
};

// Counts starts and ends apart, so a test can tell a press that ended once from one that never
// ended or ended twice.
class PressCounter final : public Component, public IPointerHandler {
public:
    static void Describe(Schema<PressCounter>& /*schema*/) {}

    void OnPointerDown(const PointerEvent& /*event*/) override { ++Presses; }
    void OnPointerUp(const PointerEvent& /*event*/) override { ++Ends; }

    int Presses = 0;
    int Ends = 0;
};

class ShowcaseTest : public testing::Test, public Testing::TestWorld {
protected:
    // The scene names both component types, so they have to be registered before Root below is
    // loaded. The base class is constructed first, which sees to that.
    ShowcaseTest() : TestWorld(Testing::TypesWith<Tripwire, PressCounter>()) {}

    void WalkThroughTheGate() {
        // The oak at x = 4 stands on the straight line from the sheep at x = 8 to this goal.
        Find<NavAgent>().SetDestination({1, 0, -2});
        // Takes the ram from the origin to the centre of the gate. The time after it lets the
        // trigger's actions show, such as the change of animation.
        Find<CharacterController>().Move({-4, 0, 0});
        Advance(400ms);
    }

    /// Steps and draws the window, with the events that reached it, until `done` or the wait runs out.
    bool ShowUntil(Display& display, const std::function<bool()>& done) {
        // Events are pumped before the step so that the same frame can act on them, and the
        // condition is tested after it. On a timeout the result is false, and callers can print
        // the value they were left with.
        return Testing::PollUntil([&] {
            display.PumpEvents();
            Step();
            display.Render();
            return done();
        });
    }

    Node& Root = LoadScene(kShowcase);
};

TEST_F(ShowcaseTest, RunsWithoutAWindow) {
    WalkThroughTheGate();

    EXPECT_TRUE(Root.Find("Hud/Toast")->ActiveInHierarchy());
    EXPECT_TRUE(Find<ParticleSystem>().IsPlaying());
    EXPECT_TRUE(Find<AudioSource>().IsPlaying());
    // The gate's event set the animator's Fatigue_b, and the pose is read from the rig's own node,
    // which needs no drawing.
    EXPECT_GT(Root.Find("Ram/Visual/Level1/pose/body/head")->LocalEulerAngles().z, 5) << "the tired head hangs";
    // The sheep has farther to go than the 400 ms allow, so the world is stepped on until it is
    // near its goal.
    EXPECT_TRUE(StepUntil([&] { return glm::distance(Root.Find("Sheep")->Position(), {1, 0, -2}) < 0.3f; }));
}

TEST_F(ShowcaseTest, IsDrawnOffScreenAtAnySize) {
    Display display(World, {.OffScreen = true});
    WalkThroughTheGate();
    // The camera's background colour. The ground has a collider but no picture, so this is what
    // shows wherever nothing is drawn.
    const Pixel grass{0x93, 0xCC, 0x54, 0xFF};

    for (const int scale : {1, 2}) {
        display.Resize(glm::ivec2(1280, 720) * scale);
        Step();
        const Bitmap picture = display.Capture();
        // Positions are given for 1280x720 and scaled up, so (20, 360) reads pixel (40, 720) at
        // scale 2. The same spot must show the same thing at both sizes.
        const auto at = [&](int x, int y) { return picture.At(x * scale, y * scale); };
        // A point on the gate's ring. Screen points count y from the bottom and the picture counts
        // rows from the top, hence 720 - ring.y below.
        const glm::ivec2 ring = Find<Camera>().WorldToScreenPoint({-4, 0, 1.4f}) / static_cast<float>(scale);

        EXPECT_EQ(at(20, 360), grass);
        EXPECT_EQ(at(ring.x, 720 - ring.y), (Pixel{0xFF, 0xFF, 0xFF, 0xFF}));
        // Black at alpha 0.5 over a green of 204 leaves about 102.
        EXPECT_NEAR(at(1230, 670).G, grass.G / 2, 2) << "the veil is half transparent";
        // The list is 100 high and its rows 70 each, so the red second row runs from 70 to 140:
        // visible at 90, cut off at 110.
        EXPECT_EQ(at(1180, 90), (Pixel{0xFF, 0, 0, 0xFF}));
        EXPECT_EQ(at(1180, 110), grass) << "the list clips its second row";
    }
}

TEST_F(ShowcaseTest, RealWindowGetsADragAndTypedText) {
    const Testing::VirtualDesktop desktop;
    Display display(World, {.Title = "Showcase", .WaitForVerticalSync = false});

    // The slider is 200 wide and 40 high in the top left corner. The drag ends at x = 150, which
    // is 0.75 of the width, and at y = 300, far below the bar, so it must go on following a
    // pointer that has left it.
    desktop.Do("mousemove 20 20 mousedown 1 mousemove 90 20 mousemove 150 300 mouseup 1");
    EXPECT_TRUE(ShowUntil(display, [&] { return Find<Slider>().Value() == 0.75f; })) << Find<Slider>().Value();

    // The middle of the text field, 300 by 60 in the bottom left corner. The click gives it the
    // focus that typing needs.
    desktop.Do("mousemove 150 690 click 1 type Dolly");
    EXPECT_TRUE(ShowUntil(display, [&] { return Find<TextInput>().GetText() == "Dolly"; }))
        << Find<TextInput>().GetText();
}

TEST_F(ShowcaseTest, APressEndsWhenAnotherWindowTakesTheFocus) {
    const Testing::VirtualDesktop desktop;
    Display display(World, {.Title = "Showcase", .WaitForVerticalSync = false});
    const PressCounter& pad = Find<PressCounter>();

    // Waits for the window to exist, then presses on the pad in the middle and keeps the button
    // down.
    desktop.Do("search --sync --name Showcase mousemove 640 360 mousedown 1");
    // The press must have arrived before the focus moves away, or there would be nothing to end.
    ASSERT_TRUE(ShowUntil(display, [&] { return pad.Presses == 1; }));
    const Base::ChildProcess other({"xev", "-name", "Other", "-geometry", "100x100+0+0"});
    desktop.Do("search --sync --name Other windowfocus --sync");

    // The button is still held here, so it is the loss of focus that ends the press.
    EXPECT_TRUE(ShowUntil(display, [&] { return pad.Ends == 1; }));
    // The window has let go of the pointer: this release goes to the other window.
    desktop.Do("mousemove 50 50 mouseup 1 mousemove 640 360");
    // Gives a second end time to arrive, should the release or the pointer's return over the pad
    // cause one.
    for (int frame = 0; frame < 3; ++frame) {
        display.PumpEvents();
        Step();
    }
    EXPECT_EQ(pad.Ends, 1);
}

TEST_F(ShowcaseTest, WindowOpensWhollyOnTheDesktop) {
    const struct {
        std::string Desktop;
        Vector2 Size;
        std::string Geometry;
    } cases[] = {{"960x540", {960, 540}, "X=0\nY=0\nWIDTH=960\nHEIGHT=540\n"},
                 {"1024x768", {1024, 576}, "X=0\nY=96\nWIDTH=1024\nHEIGHT=576\n"},
                 {"1920x1080", {1280, 720}, "X=320\nY=180\nWIDTH=1280\nHEIGHT=720\n"}};
    for (const auto& [desktopSize, size, geometry] : cases) {
        SCOPED_TRACE(desktopSize);
        // Declared before the display, so the window closes while its desktop is still there.
        const Testing::VirtualDesktop desktop(desktopSize);
        Display display(World, {.Title = "Showcase", .WaitForVerticalSync = false});
        display.PumpEvents();

        EXPECT_EQ(World.System<Screen>().Size(), size);
        const std::string shell = desktop.Ask("search --sync --name Showcase getwindowgeometry --shell");
        EXPECT_NE(shell.find(geometry), std::string::npos) << shell;
    }
}

TEST_F(ShowcaseTest, UnderAWindowManagerTheWholeFramedWindowLiesOnTheDesktop) {
    if (!Testing::VirtualDesktop::HasWindowManager()) {
        GTEST_SKIP() << Testing::VirtualDesktop::kWindowManager << " is not installed (scripts/packages.txt has it)";
    }
    // The numbers after the first '=' of each line, in order.
    const auto numbers = [](const std::string& text) {
        // The line "X=96" gives 96, and one ending in "= 1, 1, 20, 1" gives those four, since stoi
        // skips leading spaces.
        std::vector<int> found;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream values(line.substr(line.find('=') + 1));
            for (std::string value; std::getline(values, value, ',');) found.push_back(std::stoi(value));
        }
        return found;
    };
    for (const std::string desktopSize : {"960x540", "1024x768", "1920x1080"}) {
        SCOPED_TRACE(desktopSize);
        const Testing::VirtualDesktop desktop(desktopSize, /*withWindowManager=*/true);
        Display display(World, {.Title = "Showcase", .WaitForVerticalSync = false});
        display.PumpEvents();

        std::vector<int> client, frame, usable;
        // Asks everything afresh on each try, because a window manager frames and places a window
        // in its own time. The answers live outside the lambda for the failure message and the
        // checks after it.
        const auto isInside = [&] {
            display.PumpEvents();
            client = numbers(desktop.Ask("search --sync --name Showcase getwindowgeometry --shell"));
            frame = numbers(desktop.Print("xprop -name Showcase _NET_FRAME_EXTENTS"));
            usable = numbers(desktop.Print("xprop -root _NET_WORKAREA"));
            // An incomplete answer counts as not yet. client holds the window's id, x, y, width
            // and height; frame the left, right, top and bottom borders; usable the x, y, width
            // and height of the free area.
            if (client.size() < 5 || frame.size() != 4 || usable.size() < 4) return false;
            // Left, right, top and bottom, the frame included.
            return client[1] - frame[0] >= usable[0] && client[2] - frame[2] >= usable[1] &&
                   client[1] + client[3] + frame[1] <= usable[0] + usable[2] &&
                   client[2] + client[4] + frame[3] <= usable[1] + usable[3];
        };
        EXPECT_TRUE(Testing::PollUntil(isInside))
            << fmt::format("window {}, frame {}, usable area {}", fmt::join(client, " "), fmt::join(frame, " "),
                           fmt::join(usable, " "));
        // The poll may have run out with a shorter answer, and the next line reads frame[2].
        ASSERT_EQ(frame.size(), 4u);
        // Without a frame the window manager would have added nothing, and the test would say no
        // more than the one above.
        EXPECT_GT(frame[2], 0) << "a title bar";
        // The window keeps its shape when it shrinks for the frame; the tolerance allows for whole
        // pixels.
        EXPECT_NEAR(static_cast<float>(client[3]) / static_cast<float>(client[4]), 16.0f / 9, 0.01f);
        // The engine's screen is the area inside the frame.
        EXPECT_EQ(World.System<Screen>().Size(), Vector2(client[3], client[4]));
    }
}

}  // namespace
}  // namespace Engine
