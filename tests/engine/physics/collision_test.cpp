/*
 * Checks collision queries and the sliding of a walker's capsule without a scene or a world. Walk
 * moves Feet by what Slide allows, frame by frame, over a ground that the fixture puts into the
 * space, and the contact and ray tests query the same space.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/physics/slide.h"

namespace Engine {
namespace {

constexpr float kFall = -0.04f;

class CollisionTest : public testing::Test {
protected:
    // The top of the ground is at y = 0, which the tests take as standing height.
    CollisionTest() { Space.Add(Shape::Box({0, -0.5f, 0}, {400, 1, 400})); }

    SlideResult Walk(glm::vec3 motion, int frames = 1) {
        SlideResult last;
        for (int frame = 0; frame < frames; ++frame) {
            // Feet is the capsule's lowest point, half of its height of 1.6 below the centre. Only
            // the result of the last frame is returned.
            last = Slide(Space, Shape::Capsule(Feet + glm::vec3(0, 0.8f, 0), 0.5f, 1.6f), motion, Anything);
            Feet += last.Displacement;
        }
        return last;
    }

    CollisionSpace Space;
    CollisionSpace::Filter Anything = [](CollisionSpace::BodyId) { return true; };
    glm::vec3 Feet{0};
};

TEST_F(CollisionTest, WalkerLandsAndThenStandsPerfectlyStillAnywhereOnTheGround) {
    // One start is above the ground by more than the others, one slightly below it. 40 frames of
    // 0.04 fall 1.6, enough for the highest.
    for (const glm::vec3 start : {glm::vec3(0, 1, 0), {77.7f, 0.3f, -31.3f}, {-150.1f, -0.2f, 149.9f}}) {
        Feet = start;
        Walk({0, kFall, 0}, 40);
        EXPECT_NEAR(Feet.y, 0, 0.005f);
        EXPECT_EQ(Feet.x, start.x);

        for (int frame = 0; frame < 100; ++frame) {
            const SlideResult standing = Walk({0, kFall - static_cast<float>(frame) * 1e-4f, 0});
            ASSERT_TRUE(standing.IsGrounded);
            // Compared exactly: the smallest creep would add up over the frames, also while the
            // downward push grows.
            ASSERT_EQ(standing.Displacement, glm::vec3(0));
        }
    }
}

TEST_F(CollisionTest, WalkerSlidesAlongAThinFenceAndCannotRushThroughIt) {
    Space.Add(Shape::Box({2, 0.5f, 0}, {0.05f, 1, 100}));

    Walk({0.1f, kFall, 0.1f}, 100);
    EXPECT_NEAR(Feet.z, 10, 0.02f);
    // One step of 30 ends far beyond the fence, so testing only the end position would miss it.
    Walk({30, kFall, 0});

    // 2 - 0.025 for half the fence - 0.5 for the walker's radius.
    EXPECT_NEAR(Feet.x, 1.475f, 0.01f);
    EXPECT_NEAR(Feet.y, 0, 0.005f);
}

TEST_F(CollisionTest, WalkerGoesRoundABoulderAndStopsInANarrowingCorner) {
    // Slightly off the walker's line, so that there is a shorter way round.
    Space.Add(Shape::Sphere({3, 0, 0.2f}, 1));
    for (const float side : {-1.0f, 1.0f}) {
        Space.Add(Shape::Box({20, 1, 0}, {20, 2, 0.2f}, glm::angleAxis(side * 0.4f, glm::vec3(0, 1, 0))));
    }

    for (int frame = 0; frame < 400; ++frame) {
        Walk({0.1f, kFall, 0});
        ASSERT_NEAR(Feet.y, 0, 0.005f);
    }

    // The walls cross at x = 20. The walker's axis stays 0.6 from the middle of each, its radius
    // plus half a wall, which at 0.4 radians stops it about 1.54 before the crossing.
    EXPECT_NEAR(Feet.x, 20 - 0.6f / std::sin(0.4f), 0.1f);
}

TEST_F(CollisionTest, WalkerLeavesABarnBuiltAroundItByTheSideAndNotByTheRoof) {
    Space.Add(Shape::Box({0, 1, 0}, {8, 2, 8}));

    Walk({0, kFall, 0}, 5);

    // Half of the barn is 4, plus the radius of 0.5. The way up would be shorter, with the roof at
    // 2.
    EXPECT_NEAR(std::max(std::abs(Feet.x), std::abs(Feet.z)), 4.5f, 0.3f);
    EXPECT_NEAR(Feet.y, 0, 0.005f);
}

TEST_F(CollisionTest, ShapesTouchByTheirVolumesAndNotByTheirBounds) {
    const auto ball = Space.Add(Shape::Sphere({0, 5, 0}, 1));

    // The centres are 2.12 apart, more than both radii together, though the bounding boxes
    // overlap. At 1.4 they are 1.98 apart and touch.
    EXPECT_TRUE(Space.Contacts(Shape::Sphere({1.5f, 5, 1.5f}, 1), Anything).empty());
    for (const Shape& shape : {Shape::Sphere({1.4f, 5, 1.4f}, 1), Shape::Sphere({0, 5, 0}, 3),
                               Shape::Box({0, 5, 0}, {1, 1, 1}), Shape::Capsule({0, 5, 0}, 0.5f, 2)}) {
        const auto contacts = Space.Contacts(shape, Anything);
        ASSERT_EQ(contacts.size(), 1);
        EXPECT_EQ(contacts[0].Body, ball);
    }
}

TEST_F(CollisionTest, RayStopsAtTheNearestBodyThatItEnters) {
    const auto far = Space.Add(Shape::Box({0, 1, 100}, {2, 2, 2}));
    const auto near = Space.Add(Shape::Capsule({0, 1, 10}, 1, 4));
    const auto hitFrom = [&](glm::vec3 origin, float length) {
        return Space.Raycast(origin, {0, 0, 1}, length, Anything);
    };

    EXPECT_EQ(hitFrom({0, 1, 0}, 200).value().Body, near);
    // Off the axis by 0.6, the ray meets the round side at 10 - sqrt(1 - 0.36) = 9.2.
    EXPECT_NEAR(hitFrom({0.6f, 1, 0}, 200).value().Distance, 9.2f, 0.01f);
    // The ray starts inside the nearer body, never enters it and so goes on to the next.
    EXPECT_EQ(hitFrom({0, 1, 10}, 200).value().Body, far);
    EXPECT_FALSE(hitFrom({0, 1, 0}, 8.9f));
    EXPECT_FALSE(hitFrom({1.1f, 1, 0}, 200));
    EXPECT_NEAR(Space.Raycast({55, 1.5f, -70}, {0, -1, 0}, 2, Anything).value().Point.y, 0, 0.005f);
}

}  // namespace
}  // namespace Engine
