/*
 * Checks the two ways an object gets called every frame: `UpdateManager`, which stages its
 * additions and removals, and the `FrameUpdater` component. Both are driven by the world's frames,
 * and `Item` counts the calls it gets from either. The delicate part is changing the list while
 * it's being walked, which `Item::Once` does from inside a call.
 */
#include <gtest/gtest.h>

#include "client/services/frame_update/frame_updater.h"
#include "client/services/frame_update/update_manager.h"
#include "tests/support/test_world.h"

namespace Code::Services {
namespace {

struct Item final : IUpdatable, IFrameUpdatable {
    void OnUpdate(float) override { OnFrame(); }
    void OnFrame() override {
        ++Calls;
        // The callback is emptied before it runs, so it acts in the first call alone and later
        // frames just count.
        if (Once) std::exchange(Once, nullptr)();
    }

    int Calls = 0;
    std::function<void()> Once;
};

class FrameUpdateTest : public testing::Test, public Testing::TestWorld {
protected:
    FrameUpdateTest() {
        // The manager is a plain member that the container didn't create, so it's injected by
        // hand, and before `Initialize` can use what was injected.
        Services().Inject(_manager);
        _manager.Initialize();
    }

    UpdateManager _manager;
    IFrameUpdater& _updater = World.Project().Root().AddComponent<FrameUpdater>();
    Item _first;
    Item _removed;
    Item _added;
};

TEST_F(FrameUpdateTest, StagedChangesCancelEachOther) {
    _manager.Add(&_first);
    _manager.Add(&_first);
    _manager.Add(&_removed);
    _manager.Remove(&_removed);
    Step();
    // Removing and re-adding within one frame cancels out, so the item misses no call: three steps
    // give `Calls` = 3. Adding it twice before the first step was silent too.
    _manager.Remove(&_first);
    _manager.Add(&_first);
    Step();
    EXPECT_TRUE(Log.Errors().empty());

    // By now the item is in the live list, so this addition is a real duplicate and gets logged.
    _manager.Add(&_first);
    _manager.Add(static_cast<IUpdatable*>(nullptr));
    Step();

    EXPECT_EQ(_first.Calls, 3);
    EXPECT_EQ(_removed.Calls, 0);
    EXPECT_EQ(Log.Count("[UpdateManager] Duplicate updating item: "), 1);
    EXPECT_EQ(Log.Count("[UpdateManager] Trying to add NULL item!"), 1);
}

TEST_F(FrameUpdateTest, ManagerSkipsAnItemRemovedInThePassAndAnAddedOneWaits) {
    _manager.Add(&_first);
    _manager.Add(&_removed);
    _first.Once = [&] {
        _manager.Remove(&_removed);
        _manager.Add(&_added);
    };
    Step(2);

    // In frame 1 the first item runs and removes the second before its turn; the added one joins
    // in frame 2. That gives 2, 0 and 1 calls.
    EXPECT_EQ(std::tuple(_first.Calls, _removed.Calls, _added.Calls), std::tuple(2, 0, 1));
}

TEST_F(FrameUpdateTest, UpdaterSkipsAnItemRemovedInTheWalkAndAnAddedOneWaits) {
    _updater.Add(_first);
    _updater.Add(_removed);
    _first.Once = [&] {
        // Here the running item also removes itself, so it stops at one call while the walk goes
        // on.
        _updater.Remove(_first);
        _updater.Remove(_removed);
        _updater.Add(_added);
    };
    Step(2);

    EXPECT_EQ(std::tuple(_first.Calls, _removed.Calls, _added.Calls), std::tuple(1, 0, 1));
}

TEST_F(FrameUpdateTest, EachKindOfPassGetsItsOwnDeltaTime) {
    struct Adder final : IFixedUpdatable, ILateUpdatable {
        void OnFixedUpdate(float deltaTime) override { Fixed.push_back(deltaTime); }
        void OnLateUpdate(float deltaTime) override { Late.push_back(deltaTime); }
        std::vector<float> Fixed, Late;
    } adder;
    // `Adder` has two updatable bases, so the cast picks which `Add` overload takes it.
    _manager.Add(static_cast<IFixedUpdatable*>(&adder));
    _manager.Add(static_cast<ILateUpdatable*>(&adder));

    Time.Advance(std::chrono::milliseconds(50));
    World.Frame();

    // 50 ms hold two whole fixed steps of 20 ms, with 10 ms left over, while the late pass gets
    // the full 50 ms once.
    EXPECT_EQ(adder.Fixed, (std::vector{0.02f, 0.02f}));
    EXPECT_EQ(adder.Late, std::vector{0.05f});
}

}  // namespace
}  // namespace Code::Services
