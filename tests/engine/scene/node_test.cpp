/*
 * Checks how a scene node turns local values into world ones and back, under a rotated and
 * mirrored parent and through Euler angles, allowing for small rounding errors.
 */
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace Engine {
namespace {

class NodeTest : protected Testing::TestWorld, public testing::Test {
protected:
    static bool Near(Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-3f; }
};

TEST_F(NodeTest, ChildrenFollowATurnedAndMirroredParent) {
    const Node& root = LoadScene(R"({"children": [{"name": "ram", "position": [10, 0, 0], "rotation": [0, 180, 0],
        "children": [{"name": "horn", "position": [1, 2, 0]}]}]})");
    Node& ram = root.Child(0);
    Node& horn = *root.Find("ram/horn");
    EXPECT_PRED2(Near, ram.Right(), Vector3(-1, 0, 0));
    EXPECT_PRED2(Near, horn.Position(), Vector3(9, 2, 0));

    // The offset (1, 2, 0) scales to (-2, 2, 0), the half turn makes it (2, 2, 0), and the parent
    // at x = 10 brings it to (12, 2, 0).
    ram.SetLocalScale({-2, 1, 1});
    EXPECT_PRED2(Near, horn.Position(), Vector3(12, 2, 0));
    // The way back undoes the same steps in reverse: (6, 0, 1) from the parent, (-6, 0, -1) turned
    // back, (3, 0, -1) divided by the scale.
    horn.SetPosition({16, 0, 1});
    EXPECT_PRED2(Near, horn.LocalPosition(), Vector3(3, 0, -1));

    EXPECT_THROW(ram.SetParent(&horn), Base::InvalidOperationError);
    // Moving to the top level keeps the world position, and the parent's mirrored scale passes
    // into the local one.
    horn.SetParent(nullptr);
    horn.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(0), &horn);
    EXPECT_PRED2(Near, horn.Position(), Vector3(16, 0, 1));
    EXPECT_PRED2(Near, horn.LocalScale(), Vector3(-2, 1, 1));
}

TEST_F(NodeTest, AnglesReadBackBetween0And360) {
    Node& node = World.Project().Root().CreateChild("node");
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, 0, -30}, {0, 0, 330}}, {{45, 180, 0}, {45, 180, 0}}, {{-20, 400, 10}, {340, 40, 10}}};
    for (const auto& [set, read] : cases) {
        node.SetEulerAngles(set);
        EXPECT_PRED2(Near, node.EulerAngles(), read);
    }

    node.LookAt({3, -3, 0});
    EXPECT_PRED2(Near, node.EulerAngles(), Vector3(45, 90, 0));
    EXPECT_PRED2(Near, node.Forward(), Normalized(Vector3(1, -1, 0)));
}

}  // namespace
}  // namespace Engine
