/*
 * Checks that requests to join or leave the update callbacks follow the last one made before the
 * callback comes, by recording the callbacks of one object over two frames.
 */
#include "client/battle/input/behaviour_update_invoker.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace Code::Battle {
namespace {

// Appends a letter per callback, so the string keeps both their number and their order.
struct Member final : IUpdatable, IFixedUpdatable, ILateUpdatable {
    void OnUpdate() override { Calls += 'U'; }
    void OnFixedUpdate() override { Calls += 'F'; }
    void OnLateUpdate() override { Calls += 'L'; }

    std::string Calls;
};

TEST(BehaviourUpdateInvokerTest, TheLastRequestBeforeACallbackWins) {
    Member member;
    Testing::TestWorld world(Testing::TypesWith<BehaviourUpdateInvoker>());
    world.LoadScene(R"({"BehaviourUpdateInvoker": {}})");
    auto& invoker = world.Find<BehaviourUpdateInvoker>();

    // The casts choose the overload, since Member converts to all three interfaces and a plain
    // call would be ambiguous.
    invoker.Add(static_cast<IUpdatable&>(member));
    invoker.Add(static_cast<IFixedUpdatable&>(member));
    invoker.Remove(static_cast<ILateUpdatable&>(member));
    invoker.Add(static_cast<ILateUpdatable&>(member));
    world.Step();
    invoker.Add(static_cast<IUpdatable&>(member));
    // The first frame gives FUL, as the late request ended in Add. This Remove outweighs the Add
    // before it and also ends the earlier membership, so the second frame gives only FL.
    invoker.Remove(static_cast<IUpdatable&>(member));
    world.Step();

    EXPECT_EQ(member.Calls, "FULFL");
}

}  // namespace
}  // namespace Code::Battle
