/*
 * Tests the battle camera in a small scene with a ram to follow and a sign that faces the camera.
 * A test gives the controller a target, a glide or a zoom and then steps the world, because the
 * effect is read from the nodes after a frame. The last tests cover the provider that hands out
 * the present scene's controller, and the components that trail a target.
 */
#include "client/battle/camera/camera_controller.h"

#include <gtest/gtest.h>

#include "client/battle/camera/followers.h"
#include "engine/graphics/camera.h"
#include "tests/support/test_world.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;
using Engine::Vector3;

class CameraControllerTest : public testing::Test, public Testing::TestWorld {
protected:
    // Game components named in the scene's JSON are listed here. The rig's
    // Infrastructure::CameraController is added in code instead.
    CameraControllerTest() : TestWorld(Testing::TypesWith<CameraController, CameraLooking, CharacterCanvas>()) {}

    Engine::Node& Load(bool disableZoom = false) {
        // Doubled braces come out as single ones; the one plain pair takes the flag, which prints
        // as true or false and so is valid JSON.
        return LoadScene(fmt::format(R"({{"children": [
            {{"name": "Ram", "position": [4, 0, 0]}},
            {{"name": "Sign", "CameraLooking": {{}}, "CharacterCanvas": {{"_rootTarget": "Ram", "_offset": [0, 0, 2]}}}},
            {{"Camera": {{"size": 5}}, "CameraController": {{"_offset": [0, 0, 10], "_disableZoom": {}}}}}]}})",
                                     disableZoom));
    }

    CameraController& Controller() { return Find<CameraController>(); }
    Vector3 Position() { return Controller().GetNode().Position(); }
    float Size() { return Find<Engine::Camera>().OrthographicSize(); }
};

TEST_F(CameraControllerTest, AGlideInterruptsFollowingAndALostTargetEndsIt) {
    Engine::Node& ram = *Load().Find("Ram");
    Controller().SetFollowTarget(ram);
    Step();
    // The ram at (4, 0, 0) plus the controller's offset (0, 0, 10).
    EXPECT_EQ(Position(), Vector3(4, 0, 10));

    Controller().SmoothMoveToPoint({-4, 0, 0});
    Advance(1s);
    // From 4 to -4 the midpoint is 0, reached after 1 s. The other half gets 1040 ms, which leaves
    // 40 ms of slack for whole frames.
    EXPECT_NEAR(Position().x, 0, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return Position().x == -4; }, 1040ms));
    Step();
    EXPECT_EQ(Position().x, 4);

    ram.Destroy();
    Step(2);
    // With its target gone the camera stays where it last was.
    EXPECT_EQ(Position(), Vector3(4, 0, 10));
    EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(CameraControllerTest, SmoothZoomStartsFromTheCamerasSizeAndOutrunsALinearRamp) {
    Load();
    Step();
    EXPECT_EQ(Size(), 5);

    Controller().SetSmoothZoom(8, 1.5f);
    Advance(300ms);
    // A linear ramp from 5 to 8 over 1.5 s would be at 5 + 3 * 0.2 = 5.6 after 300 ms.
    EXPECT_GT(Size(), 5.6f);
    EXPECT_LT(Size(), 8);

    Controller().SetSmoothZoom(Controller().Zoom(), 1);
    // 300 + 1220 ms is just past the 1.5 s of the first request.
    Advance(1220ms);
    EXPECT_EQ(Size(), 8) << "asking for the present zoom must not replace the running one";

    // A duration of 0 is allowed and lands on the new size in the next frame.
    Controller().SetSmoothZoom(6, 0);
    Step();
    EXPECT_EQ(Size(), 6);
}

TEST_F(CameraControllerTest, WithZoomDisabledTheSizeIsLeftToOthers) {
    Load(/*disableZoom=*/true);
    Controller().SetZoom(9);
    Step();
    EXPECT_EQ(Size(), 5);
}

TEST_F(CameraControllerTest, TheProviderMovesOnToTheNextScenesCamera) {
    Services().Bind<ICameraControllerProvider>().To<CameraControllerProvider>();
    auto& provider = Services().Resolve<ICameraControllerProvider>();
    const Engine::Node& first = Load();
    ASSERT_NE(provider.Get(), nullptr);

    UnloadScene(first);
    // The provider must give null here and not a pointer to the destroyed controller; the same
    // provider then finds the new one.
    EXPECT_EQ(provider.Get(), nullptr);
    Load();
    EXPECT_EQ(provider.Get(), &Controller());
}

TEST_F(CameraControllerTest, FollowersKeepUpWithTheirTargets) {
    Engine::Node& root = Load();
    Engine::Node& ram = *root.Find("Ram");
    ram.SetEulerAngles({0, 0, 30});
    auto& rig = root.CreateChild("Rig").AddComponent<Infrastructure::CameraController>();
    rig.AttachTo(ram);
    rig.SetEnableRotation(true);
    Controller().SetFollowTarget(ram);
    Step(2);

    // The ram's (4, 0, 0) plus the sign's own offset (0, 0, 2).
    EXPECT_EQ(root.Find("Sign")->Position(), Vector3(4, 0, 2));
    EXPECT_NEAR(root.Find("Sign")->Forward().z, 1, 1e-5f);
    EXPECT_EQ(rig.GetNode().Position(), ram.Position());
    EXPECT_NEAR(rig.GetNode().EulerAngles().z, 30, 1e-3f);
}

}  // namespace
}  // namespace Code::Battle
