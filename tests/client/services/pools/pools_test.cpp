/*
 * Exercises the object pools against a real scene: copies come from an inactive source egg under
 * the nest, are handed out active and are pushed back for reuse. The fixture supplies the world,
 * the source and the log whose errors are compared, while each test builds its own pools. Pools
 * that use the poolable interfaces hand themselves to the egg, which keeps a way back and takes it
 * on Despawn.
 */
#include <gtest/gtest.h>

#include "client/services/pools/behaviour_pool.h"
#include "client/services/pools/keyed_pools.h"
#include "client/services/pools/poolable_pools.h"
#include "client/services/pools/scene_node_pools.h"
#include "tests/support/test_world.h"

namespace Code::Services {
namespace {

using Engine::Node;
using Lines = std::vector<std::string>;

// Both Initialize overloads write the same Return, so an egg goes back to the pool that
// initialized it last. The lambda holds that pool by reference, so the pool must outlive any later
// Despawn. Before the first Initialize, Despawn throws std::bad_function_call.
struct Egg final : Engine::Component, IPoolable<Egg>, IPoolable<Egg, int> {
    int Key() const override { return 7; }
    void Initialize(IPool<Egg>& pool) override {
        Return = [this, &pool] { pool.Push(this); };
    }
    void Initialize(IMultiPool<Egg, int>& pool) override {
        Return = [this, &pool] { pool.Push(this); };
    }
    void Despawn() override { Return(); }

    std::function<void()> Return;
};

class PoolsTest : public testing::Test, public Testing::TestWorld {
protected:
    PoolsTest() : TestWorld(Testing::TypesWith<Egg>()) {}

    // Must stay declared before _source, whose initializer searches the scene loaded here.
    Node& _nest =
        *LoadScene(R"({"children": [{"name": "Nest", "children": [{"name": "Egg", "active": false, "Egg": {}}]}]})")
             .Find("Nest");
    Egg& _source = Find<Egg>();
};

TEST_F(PoolsTest, CopiesStandBesideTheirSourceAndAreReused) {
    SingleBehaviourPool<Egg> pool;
    EXPECT_FALSE(pool.Get()) << "no source yet";
    pool.SetSourceObject(_source);

    const std::vector eggs{pool.Get(), pool.Get()};
    // The nest holds three eggs by now, but the source is inactive and is not counted.
    EXPECT_EQ(_nest.GetComponentsInChildren<Egg>().size(), 2);
    pool.Push(eggs);
    EXPECT_TRUE(_nest.GetComponentsInChildren<Egg>().empty());

    // The last egg pushed comes out first, so reuse runs in stack order.
    EXPECT_EQ(pool.Get(), eggs[1]);
    EXPECT_TRUE(eggs[1]->GetNode().ActiveSelf());
}

TEST_F(PoolsTest, AWarmPoolCopiesOnlyWhenItRunsOut) {
    BehaviourPool<Egg> pool(_source);
    pool.WarmUp(3);
    for (int i = 0; i < 3; ++i) pool.Get();
    // The source and three warm copies make 4 children; the three Get calls took those copies and
    // made none.
    EXPECT_EQ(_nest.ChildCount(), 4);
    pool.Get();
    EXPECT_EQ(_nest.ChildCount(), 5);
}

TEST_F(PoolsTest, PoolablesFindTheirWayBackAndNoActionRunsOnNothing) {
    SimplePool<Egg> simple;
    MultiPool<Egg, int> multi;
    std::string actions;
    simple.SetActionOnSpawn([&](Egg&) { actions += 's'; });
    multi.SetActionOnSpawn([&](Egg&) { actions += 'S'; });
    multi.SetActionOnDespawn([&](Egg&) { actions += 'D'; });
    EXPECT_FALSE(simple.Get());
    EXPECT_FALSE(multi.Get(7));
    EXPECT_EQ(Log.Errors(),
              (Lines{"[Pool<T>] No source object!", "[Pool<Egg, int>] No registered source object at key 7!"}));

    simple.RegisterSourceObject(_source);
    multi.RegisterSourceObject(_source);
    const auto first = simple.Get(), second = multi.Get(7);
    // Neither call names a pool: each egg uses the Return that its own pool gave it.
    first->Despawn();
    second->Despawn();

    EXPECT_EQ(second->GetNode().Parent()->Name(), "T_pool");
    EXPECT_EQ(simple.Get(), first);
    EXPECT_EQ(multi.Get(7), second);
    // Two spawns give "sS", the despawn in the multi pool gives "D" and two reuses give "sS". The
    // failed Get calls at the top added nothing.
    EXPECT_EQ(actions, "sSDsS");
}

TEST_F(PoolsTest, KeyedPoolReplacesADestroyedInstanceAndClearsWhatIsIdle) {
    KeyedBehaviourPool<int, Egg> pool;
    pool.SetSourceObject(1, _source);
    const auto broken = pool.Get(1);
    pool.Push(1, broken);
    broken->GetNode().Destroy();
    // The frame completes the destruction, so the pool meets a dead instance while it is idle.
    Step();

    const auto fresh = pool.Get(1);
    ASSERT_TRUE(fresh);
    pool.Push(1, fresh);
    pool.Clear();
    Step();

    EXPECT_FALSE(fresh);
    EXPECT_FALSE(pool.TryGet(1));
    EXPECT_EQ(Log.Errors(), Lines{"[ObjectByKeyPool<TKey, TObject>] Required object is NULL!!! Key: 1"});
}

TEST_F(PoolsTest, NodePoolsKeepToTheirKeys) {
    SceneNodeByNamePool byName;
    byName.RegisterSourceObject(_source.GetNode());
    const auto named = byName.Get("Egg");
    byName.Push(named);
    EXPECT_EQ(byName.Get("Egg"), named);
    EXPECT_FALSE(byName.Get("Hen"));

    SceneNodeByKeyPool<int> byKey;
    byKey.SetSourceObject(1, _source.GetNode());
    const auto node = byKey.Get(1);
    // Key 2 was never registered, so the push is refused and the node stays active and in use.
    byKey.Push(2, node);
    EXPECT_TRUE(node->ActiveSelf());
    byKey.Push(1, node);
    node->Destroy();
    Step();
    // Unlike the keyed behaviour pool above, this one returns nothing for a destroyed idle node
    // instead of making a fresh copy.
    EXPECT_FALSE(byKey.Get(1, /*parent=*/nullptr));

    EXPECT_EQ(Log.Errors(), (Lines{"[SceneNodeByNamePool] No source object at key 'Hen'",
                                   "[SceneNodeByKeyPool] Try to push unregistered object 'Egg' to '2'!",
                                   "[SingleSceneNodePool] Result is null! source: Egg"}));
}

}  // namespace
}  // namespace Code::Services
