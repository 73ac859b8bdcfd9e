#include "client/battle/joystick/ui_virtual_joystick.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "tests/support/test_world.h"

namespace Code::Battle {
namespace {

using Engine::Vector2;

class JoystickTest : public testing::Test, public Testing::TestWorld {
protected:
    JoystickTest() : TestWorld(Testing::TypesWith<UIVirtualJoystick>()) {}

    /// A stick of 200 by 200 units.
    UIVirtualJoystick& Load(const std::string& fields) {
        LoadScene(R"({"Canvas": {}, "children": [{"template": "templates/ui/joystick.json",
            "RectTransform": {"size": [200, 200]}, "UIVirtualJoystick": {"joystickRange": 50, )" +
                  fields + "}}]}");
        return Find<UIVirtualJoystick>();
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

    EXPECT_EQ(Find<UIVirtualJoystick>().Axes(), Vector2(0));
}

}  // namespace
}  // namespace Code::Battle
