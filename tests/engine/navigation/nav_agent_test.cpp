/*
 * Lets a NavAgent walk in a small scene with a barn as obstacle and a trigger that is none, and
 * checks its path, speed, stopping and warping. A test gives a destination, steps the world and
 * looks at where the node has got to.
 */
#include "engine/navigation/nav_agent.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace Engine {
namespace {

class NavAgentTest : public testing::Test, public Testing::TestWorld {
protected:
    // Loaded before the members below are initialised, since they look for their objects in it.
    // Keep this order.
    Node& Root = LoadScene(R"({"NavSurface": {"size": 40}, "children": [
        {"name": "Barn", "position": [5, 1, 0], "BoxCollider": {"size": [4, 2, 6]}},
        {"name": "Portal", "position": [-8, 0, 0], "SphereCollider": {"trigger": true, "radius": 4}},
        {"name": "Sheep", "rotation": [0, 180, 0], "NavAgent": {"speed": 4}, "SphereCollider": {"radius": 2.4}}]})");
    NavAgent& Agent = Find<NavAgent>();
    Node& Sheep = Agent.GetNode();
};

TEST_F(NavAgentTest, WalksRoundTheBarnAtItsSpeedWithoutTurning) {
    float fastest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const Vector3 before = Sheep.Position();
        // Given anew in each frame, as a caller chasing something would: this must neither restart
        // the walk nor slow it down.
        ASSERT_TRUE(Agent.SetDestination({10, 0, 0}));
        Step();
        const Vector3 position = Sheep.Position();
        fastest = std::max(fastest, glm::distance(before, position) / World.GetClock().DeltaTime());
        // The barn's footprint: x from 3 to 7 and z from -3 to 3.
        ASSERT_FALSE(std::abs(position.x - 5) < 2 && std::abs(position.z) < 3);
    }

    EXPECT_LT(glm::distance(Sheep.Position(), {10, 0, 0}), 0.01f);
    EXPECT_NEAR(fastest, 4, 0.01f);
    EXPECT_EQ(Sheep.LocalEulerAngles().y, 180);
}

TEST_F(NavAgentTest, StopsAtOnceAndGoesOnWhenLetRun) {
    Agent.SetDestination({-8, 0, 0});
    Step(30);
    EXPECT_LT(glm::distance(Agent.Velocity(), {-4, 0, 0}), 0.01f);

    Agent.SetStopped(true);
    const Vector3 stoppedAt = Sheep.Position();
    Step(30);
    EXPECT_EQ(Sheep.Position(), stoppedAt);
    EXPECT_EQ(Agent.Velocity(), Vector3(0));

    Agent.SetStopped(false);
    Step(120);
    // The goal is the centre of the portal, which can be reached because a trigger does not block
    // the mesh.
    EXPECT_NEAR(Sheep.Position().x, -8, 0.01f);
}

TEST_F(NavAgentTest, YieldsToWhoeverMovesItAndFindsItsWayOutOfAWall) {
    Agent.SetDestination({-8, 0, 0});
    Step(10);
    // Inside the barn, whose wall is at x = 7. Being moved from outside ends the walk: the agent
    // stays there until it gets a new destination.
    Sheep.SetPosition({6.8f, 0, 0});
    Step(10);
    EXPECT_EQ(Sheep.Position(), Vector3(6.8f, 0, 0));

    Agent.SetDestination({12, 0, 0});
    Step(100);
    EXPECT_NEAR(Sheep.Position().x, 12, 0.01f);
}

TEST_F(NavAgentTest, WarpLandsOnTheMeshWhenThereIsOneNear) {
    EXPECT_TRUE(Agent.Warp({0, 1, 0}));
    EXPECT_EQ(Sheep.Position(), Vector3(0)) << "its own collider is no obstacle";
    EXPECT_TRUE(Agent.IsOnMesh());

    // The surface ends at 20, so nothing is near. The failed warp also leaves the agent off the
    // mesh.
    EXPECT_FALSE(Agent.Warp({50, 0, 0}));
    EXPECT_FALSE(Agent.IsOnMesh());
    // A scene without a NavSurface: there is no mesh to walk on, and the call says so instead of
    // throwing.
    EXPECT_FALSE(LoadScene(R"({"NavAgent": {}})").GetComponent<NavAgent>()->SetDestination({1, 0, 1}));
}

}  // namespace
}  // namespace Engine
