/*
 * Builds a NavMesh from a field and a few obstacle shapes and checks the corners of the paths it
 * finds. Goals that cannot be reached must give a path to the nearest reachable place.
 */
#include "engine/navigation/nav_mesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "base/errors.h"

namespace Engine {
namespace {

const NavMesh::Settings kField{.Min = {-20, -20}, .Max = {20, 20}};

TEST(NavMeshTest, PathRoundsAThinFenceButIgnoresTheGroundAndTreetops) {
    // The fence is 0.05 thick and runs from z = -5 to 5. The ground's top is at 0 and the sphere's
    // lowest point at 3, so neither is in the way.
    const std::vector obstacles{Shape::Box({0, 0.5f, 0}, {0.05f, 1, 10}), Shape::Box({0, -0.5f, 0}, {40, 1, 40}),
                                Shape::Sphere({0, 6, 12}, 3)};
    const NavMesh mesh(kField, obstacles);

    const auto around = mesh.FindPath({-5, 0, 0}, {5, 3, 0});
    ASSERT_GT(around.size(), 2);
    EXPECT_LT(glm::distance(around.back(), {5, 0, 0}), 1e-3f);
    EXPECT_TRUE(std::ranges::any_of(around, [](glm::vec3 corner) { return std::abs(corner.z) > 5; }));
    // Two corners, start and end, mean a straight line below the sphere.
    EXPECT_EQ(mesh.FindPath({-5, 0, 12}, {5, 0, 12}).size(), 2);
}

TEST(NavMeshTest, UnreachableGoalIsApproached) {
    const std::vector obstacles{Shape::Box({-10, 5, 0}, {8, 10, 8}), Shape::Box({10, 1, 0}, {1, 2, 40})};
    const NavMesh mesh(kField, obstacles);
    const auto endOf = [&](glm::vec3 goal) { return mesh.FindPath({0, 0, 0}, goal).back(); };

    EXPECT_FALSE(mesh.Nearest({-10, 0, 0}, 3)) << "the inside of a barn is no floor";
    // The barn's wall is at x = -6 and the path ends half a unit before it. The fence at 10 begins
    // at 9.5, which gives 9 below.
    EXPECT_LT(glm::distance(endOf({-8, 0, 0}), {-5.5f, 0, 0}), 0.6f);
    EXPECT_LT(glm::distance(endOf({0, 0, 500}), {0, 0, 20}), 0.6f);
    EXPECT_NEAR(endOf({15, 0, 0}).x, 9, 0.6f);
}

TEST(NavMeshTest, FieldWithoutGroundIsRefused) {
    EXPECT_THROW(NavMesh(kField, std::vector{Shape::Box({0, 1, 0}, {50, 2, 50})}), Base::Error);
    EXPECT_THROW(NavMesh({}, {}), Base::Error);
}

}  // namespace
}  // namespace Engine
