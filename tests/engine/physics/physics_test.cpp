/*
 * Checks triggers, the character controller and ray casts in a loaded scene. A Doorman on the
 * portal writes down who enters and leaves; changes made by a test are noticed in the next Step,
 * so most tests alter the scene and then compare SeenInNextStep.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "tests/support/test_world.h"

namespace Engine {
namespace {

class Doorman final : public Component {
public:
    std::string Seen;
    // Does nothing by default, so that it can be called without a check. Tests replace it to act
    // in the middle of the callback.
    std::function<void(Collider&)> OnEnter = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        // Noted before the hook runs, so the entry stays even if the hook throws.
        Seen += '+' + other.GetNode().Name();
        OnEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Seen += '-' + other.GetNode().Name(); }
};

class PhysicsTest : public testing::Test, public Testing::TestWorld {
protected:
    // Doorman has to be known before the scene below is loaded; the base class is constructed
    // before the members, which sees to that.
    PhysicsTest() : TestWorld(Testing::TypesWith<Doorman>()) {}

    // Takes the entries out, so the next call sees only what is new.
    std::string SeenInNextStep() {
        Step();
        return std::exchange(Find<Doorman>().Seen, "");
    }

    // The portal detects layers 1 and 2, those of the ram and the apple. The apple detects nothing
    // itself and starts hidden.
    Node& Root = LoadScene(R"({"children": [
        {"name": "Ground", "BoxCollider": {"size": [100, 1, 100], "center": [0, -0.5, 0]}},
        {"name": "Fence", "position": [-3, 0, 0], "BoxCollider": {"size": [0.2, 2, 20]}},
        {"name": "Portal", "position": [5, 0, 0], "Doorman": {},
         "SphereCollider": {"trigger": true, "radius": 2, "detects": [1, 2]}},
        {"name": "Ram", "layer": 1, "CharacterController": {}, "children": [{"name": "Horns", "SphereCollider": {}}]},
        {"name": "Apple", "layer": 2, "position": [5, 0, 1], "active": false,
         "CapsuleCollider": {"trigger": true, "detects": []}}]})");
    CharacterController& Ram = Find<CharacterController>();
    SphereCollider& Portal = Find<SphereCollider>();
    Node& Apple = *Root.Find("Apple");
};

TEST_F(PhysicsTest, TriggerNoticesAWalkerOnceEachWayAlsoWhileItsControllerIsOff) {
    EXPECT_EQ(SeenInNextStep(), "") << "the ground is on another layer";

    Ram.Move({4, 0, 0});
    // Moving alone calls nobody; the callback waits for the step.
    EXPECT_EQ(Find<Doorman>().Seen, "");
    EXPECT_EQ(SeenInNextStep(), "+Ram");

    Ram.SetEnabled(false);
    Ram.Move({-4, 0, 0});
    // A disabled controller neither walks away nor counts as gone. Only its node's new position
    // brings the exit.
    EXPECT_EQ(SeenInNextStep(), "");
    Ram.GetNode().SetPosition({-10, 0, 0});
    EXPECT_EQ(SeenInNextStep(), "-Ram");
}

TEST_F(PhysicsTest, TriggerThatGrowsOrIsEnabledAroundAStandingWalkerNoticesIt) {
    Step();
    // The portal's centre is 5 from the ram: a radius of 2 does not reach it, 5 does.
    Portal.SetRadius(5);
    EXPECT_EQ(SeenInNextStep(), "+Ram");

    Portal.SetEnabled(false);
    // Disabling the trigger reports no exit, but enabling it reports the entry anew.
    EXPECT_EQ(SeenInNextStep(), "");
    Portal.SetEnabled(true);
    EXPECT_EQ(SeenInNextStep(), "+Ram");
}

TEST_F(PhysicsTest, PooledItemEntersEachTimeItIsShownAndOnlyWhereItEndsUp) {
    Apple.SetActive(true);
    EXPECT_EQ(SeenInNextStep(), "+Apple");

    Apple.SetActive(false);
    Apple.SetActive(true);
    // Hidden and shown between two steps, the apple still leaves and enters, in that order.
    EXPECT_EQ(SeenInNextStep(), "-Apple+Apple");

    Apple.SetActive(false);
    EXPECT_EQ(SeenInNextStep(), "-Apple");

    Apple.SetActive(true);
    // Shown inside the portal but moved out before the step, so there is nothing to report.
    Apple.SetPosition({30, 0, 0});
    EXPECT_EQ(SeenInNextStep(), "");
}

TEST_F(PhysicsTest, CallbackMayHideDestroySpawnAndFail) {
    Ram.GetNode().SetPosition({5, 0, 0});
    Apple.SetActive(true);
    Find<Doorman>().OnEnter = [this](Collider& other) {
        // The pear arrives through this hook as well and must not set it all off again.
        if (&other != &Ram) return;
        // Copied while the apple is still active, so the copy is active too.
        World.Instantiate(Apple, &Root).SetName("Pear");
        Apple.SetActive(false);
        other.GetNode().Destroy();
        throw Base::Error("stumbled");
    };

    EXPECT_EQ(SeenInNextStep(), "+Ram");
    // The pear, spawned during a callback, is noticed one step later. The destroyed ram reports no
    // exit.
    EXPECT_EQ(SeenInNextStep(), "+Pear");
    EXPECT_TRUE(Log.Contains("stumbled"));

    UnloadScene(Root);
    Step();
    EXPECT_FALSE(World.System<Physics>().Raycast({0, 5, 0}, -kUp, 10));
}

TEST_F(PhysicsTest, WalkerReportsTheVelocityItAchieved) {
    // With its radius of 0.5 the ram touches the fence, whose face is at -2.9. The fence takes the
    // x part of the motion and the ground the y part, leaving only z.
    Ram.GetNode().SetPosition({-2.4f, 0, 0});
    Step();

    Ram.Move(Vector3(-4, -2, 3) * World.GetClock().DeltaTime());

    EXPECT_LT(glm::distance(Ram.Velocity(), {0, 0, 3}), 0.05f);
    EXPECT_TRUE(Ram.IsGrounded());
}

TEST_F(PhysicsTest, RayObeysItsMaskAndSeesWhatHasJustMoved) {
    Physics& physics = World.System<Physics>();
    Step();
    // No step follows: the rays must find the ram at its new place.
    Ram.GetNode().SetPosition({-8, 0, 0});

    // The direction has a length of 5; the hit at -7.5 below shows that this does not distort the
    // result.
    EXPECT_EQ(physics.Raycast({-1, 0.8f, 0}, {-5, 0, 0}, 200).value().Collider->GetNode().Name(), "Fence");
    const RaycastHit hit = physics.Raycast({-1, 0.8f, 0}, {-5, 0, 0}, 200, LayerMask::Only(1)).value();
    EXPECT_EQ(hit.Collider, &Ram);
    EXPECT_NEAR(hit.Point.x, -7.5f, 0.01f);
    EXPECT_FALSE(physics.Raycast({-1, 0.8f, 0}, Vector3(0), 200));
}

}  // namespace
}  // namespace Engine
