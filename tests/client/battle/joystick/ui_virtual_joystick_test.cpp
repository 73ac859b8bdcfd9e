/*
 * Drives a virtual joystick inside small JSON scenes, either by calling its pointer handlers
 * directly or by pushing input events through the UI. The direct tests check the path from finger
 * offset to axes and handle position. The last test puts the stick under a JoystickZone and checks
 * that a press with an unusual ending still leaves it hidden and centred. Components are looked up
 * at the moment of use, because a scene can be replaced in the middle of a test.
 */
#include "client/battle/joystick/ui_virtual_joystick.h"

#include <functional>

#include <gtest/gtest.h>

#include "client/battle/panels/controls_panel.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/test_world.h"

namespace Code::Battle {
namespace {

using Engine::Vector2;

class JoystickTest : public testing::Test, public Testing::TestWorld {
protected:
    JoystickTest() : TestWorld(Testing::TypesWith<UIVirtualJoystick, JoystickZone>()) {}

    /// A stick of 200 by 200 units.
    UIVirtualJoystick& Load(const std::string& fields) {
        // The text in fields follows a comma inside the JSON object, so it must hold at least one
        // member and must not end in a comma.
        LoadScene(R"({"Canvas": {}, "children": [{"template": "templates/ui/joystick.json",
            "RectTransform": {"size": [200, 200]}, "UIVirtualJoystick": {"joystickRange": 50, )" +
                  fields + "}}]}");
        return Find<UIVirtualJoystick>();
    }

    /// The stick as the controls panel holds it, over the whole screen, with a button in front in a corner.
    void LoadZone() {
        LoadScene(R"({"Canvas": {}, "children": [
            {"name": "Panel", "RectTransform": {"anchor": "Fill"}, "children": [
                {"name": "JoystickZone", "RectTransform": {"anchor": "Fill"}, "JoystickZone": {"_joystick": "Joystick"},
                 "children": [{"template": "templates/ui/joystick.json"}]}]},
            {"name": "Button", "RectTransform": {"anchor": "TopRight", "size": [100, 100]}, "Button": {}}]})");
    }

    Engine::PointerEvent At(Vector2 offset) {
        return {Vector2(Find<UIVirtualJoystick>().GetNode().Position()) + offset};
    }
    Vector2 Handle() {
        return Engine::RectTransform::Of(*Find<UIVirtualJoystick>().GetNode().Find("Handle")).AnchoredPosition();
    }
};

TEST_F(JoystickTest, OutputIsClampedInvertedAndScaledWhileTheHandleFollowsTheFinger) {
    UIVirtualJoystick& stick = Load(R"("invertYOutputValue": true, "magnitudeMultiplier": 2)");
    // On this stick an offset of 80 gives full deflection, and the handle then moves by
    // joystickRange. An offset of 40 is half of that: the handle stands at 25 and the doubled axis
    // reads 1. The offset (-300, 400) is cut to the direction (-0.6, 0.8), which puts the handle
    // at (-30, 40) and, with y inverted and both doubled, the axes at (-1.2, -1.6).
    const struct {
        Vector2 Finger, Axes, Handle;
    } cases[] = {{{0, 0}, {0, 0}, {0, 0}},
                 {{40, 0}, {1, 0}, {25, 0}},
                 {{0, 80}, {0, -2}, {0, 50}},
                 {{-300, 400}, {-1.2f, -1.6f}, {-30, 40}}};

    for (const auto& expected : cases) {
        stick.OnDrag(At(expected.Finger));
        EXPECT_LT(glm::distance(stick.Axes(), expected.Axes), 1e-4f) << expected.Finger.y;
        EXPECT_LT(glm::distance(Handle(), expected.Handle), 1e-3f) << expected.Finger.y;
    }
}

TEST_F(JoystickTest, ShowsOnlyWhileHeldAndEndsAtZero) {
    UIVirtualJoystick& stick = Load(R"("magnitudeMultiplier": 1)");
    Step();
    EXPECT_FALSE(stick.GetNode().ActiveSelf());

    stick.OnPointerDown(At({80, 0}));
    Step();
    EXPECT_TRUE(stick.GetNode().ActiveSelf());
    EXPECT_EQ(stick.Axes(), Vector2(1, 0));

    stick.OnPointerUp(At({80, 0}));
    EXPECT_FALSE(stick.GetNode().ActiveSelf());
    EXPECT_EQ(stick.Axes(), Vector2(0));
    EXPECT_EQ(Handle(), Vector2(0));
}

TEST_F(JoystickTest, AContainerWithoutASizeGivesNoInput) {
    LoadScene(R"({"Canvas": {}, "children": [{"RectTransform": {}, "UIVirtualJoystick": {"containerRect": "."}}]})");

    Find<UIVirtualJoystick>().OnDrag(At({30, 0}));

    // Exact equality also catches a NaN from a division by the zero size, since NaN equals
    // nothing.
    EXPECT_EQ(Find<UIVirtualJoystick>().Axes(), Vector2(0));
}

TEST_F(JoystickTest, TheKnobGoesWithThePressHoweverThePressEnds) {
    using namespace Engine;
    constexpr Vector2 kHeld{400, 300};
    constexpr Vector2 kButton{1230, 670};
    const auto send = [this](std::initializer_list<InputEvent> events) {
        // The events of one call are pushed before a single step, so a press and a release given
        // together form a tap within that step.
        for (const InputEvent& event : events) World.System<Input>().Push(event);
        Step();
    };
    // Gives the Panel node, whose parent is the canvas root that UnloadScene takes. It is looked
    // up on each call because one ending loads a new scene.
    const auto zone = [this] { return Find<JoystickZone>().GetNode().Parent(); };
    const struct {
        const char* Ending;
        std::function<void()> End;
    } cases[] = {
        {"released off the window", [&] { send({PointerReleased{{-40, 900}}}); }},
        {"released over a button in front", [&] { send({PointerReleased{kButton}}); }},
        {"its release lost, then a tap elsewhere", [&] { send({PointerPressed{kButton}, PointerReleased{kButton}}); }},
        {"the window losing its focus", [&] { send({FocusLost{}}); }},
        {"released while the panel is closed",
         [&] {
             zone()->SetActive(false);
             send({PointerReleased{kHeld}});
             zone()->SetActive(true);
         }},
        {"released while the zone is switched off",
         [&] {
             Find<JoystickZone>().SetEnabled(false);
             send({PointerReleased{kHeld}});
             Find<JoystickZone>().SetEnabled(true);
         }},
        {"released in the next scene",
         [&] {
             UnloadScene(*zone()->Parent());
             LoadZone();
             send({PointerReleased{kHeld}});
         }},
    };

    for (const auto& [ending, end] : cases) {
        LoadZone();
        send({PointerPressed{kHeld}, PointerMoved{kHeld + Vector2(60, 0)}});
        // Without these two checks an ending could pass merely because the press never reached the
        // stick.
        ASSERT_TRUE(Find<UIVirtualJoystick>().GetNode().ActiveSelf()) << ending;
        ASSERT_NE(Find<UIVirtualJoystick>().Axes(), Vector2(0)) << ending;

        end();
        // This step runs with the panel and the zone switched on again, which would reveal a stick
        // that resumes the old press.
        Step();

        EXPECT_FALSE(Find<UIVirtualJoystick>().GetNode().ActiveSelf()) << ending;
        EXPECT_EQ(Find<UIVirtualJoystick>().Axes(), Vector2(0)) << ending;
        EXPECT_EQ(Handle(), Vector2(0)) << ending;
        UnloadScene(*zone()->Parent());
    }
}

}  // namespace
}  // namespace Code::Battle
