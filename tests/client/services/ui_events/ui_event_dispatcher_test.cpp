/*
 * Sends events to coroutine handlers on two components and checks whom the dispatcher calls and
 * when its combined task ends. A handler stays pending until the test completes its Animation, so
 * the test decides the order in which handlers finish.
 */
#include "client/services/ui_events/ui_event_dispatcher.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace Code::Services {
namespace {

struct Counter final : Engine::Component {
    // OnCalled runs before the amount is recorded, which lets a test change the subscriptions in
    // the middle of a dispatch.
    Base::Task<> Show(StarsChangedUiEvent event) {
        if (OnCalled) OnCalled();
        Shown.push_back(event.Amount);
        co_await Animation.GetTask();
    }

    Base::Task<> ShowEnergy(EnergyChangedUiEvent /*event*/) { co_return; }

    std::vector<int> Shown;
    std::function<void()> OnCalled;
    Base::CompletionSource<> Animation;
};

class UiEventDispatcherTest : public testing::Test, public Testing::TestWorld {
protected:
    Counter& Subscribed() {
        auto& counter = World.Project().Root().CreateChild("Counter").AddComponent<Counter>();
        _bus.Subscribe(&counter, &Counter::Show);
        return counter;
    }

    // The bus must be declared before the counters, whose initialisers subscribe to it; their
    // order makes _first the first one called.
    UiEventSubscribeDispatcher _bus;
    Counter& _first = Subscribed();
    Counter& _second = Subscribed();
};

TEST_F(UiEventDispatcherTest, InvokeWaitsForEveryHandlerEvenAfterAFailure) {
    const Base::Task<> shown = _bus.Invoke(StarsChangedUiEvent(5));
    _first.Animation.TrySetError(Base::FormatError("broken"));
    EXPECT_FALSE(shown.IsCompleted());

    _second.Animation.TrySetResult();
    // The error from _first is held back until _second has finished, then rethrown by Result.
    EXPECT_THROW(shown.Result(), Base::FormatError);
}

TEST_F(UiEventDispatcherTest, HandlerIsKeptOnceAndOnlyForItsOwnClass) {
    _bus.Subscribe(&_first, &Counter::Show);
    _bus.Invoke(StarsChangedUiEvent(1));
    EXPECT_TRUE(_bus.Invoke(EnergyChangedUiEvent(2)).IsCompleted());
    // Handlers are looked up by the template argument, not the object's real class. Nothing is
    // subscribed under UiEvent, so the task is complete at once; a called Show would leave it
    // pending.
    EXPECT_TRUE(_bus.Invoke<UiEvent>(StarsChangedUiEvent(3)).IsCompleted());
    _bus.Unsubscribe(&_first, &Counter::Show);
    _bus.Invoke(StarsChangedUiEvent(4));

    EXPECT_EQ(_first.Shown, std::vector{1});
    EXPECT_EQ(_second.Shown, (std::vector{1, 4}));
}

TEST_F(UiEventDispatcherTest, HandlersThatLeaveAreNeitherCalledNorWaitedFor) {
    _first.OnCalled = [&] { _bus.Unsubscribe(&_second, &Counter::Show); };
    const Base::Task<> shown = _bus.Invoke(StarsChangedUiEvent(1));
    // The handler of _first is still waiting for its Animation; destroying its node must release
    // the dispatch instead of leaving it pending forever.
    _first.GetNode().Destroy();
    Step(2);

    EXPECT_EQ(shown.Status(), Base::TaskStatus::Succeeded);
    EXPECT_EQ(_bus.Invoke(StarsChangedUiEvent(2)).Status(), Base::TaskStatus::Succeeded);
    EXPECT_TRUE(_second.Shown.empty());
}

}  // namespace
}  // namespace Code::Services
