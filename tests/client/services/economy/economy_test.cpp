/*
 * Checks the services that hold a player's hammers, wallet, daily reward and booster timers. The
 * fixture's tests bind just the service they need and then look at what it leaves in the store, on
 * disk or in a subscribed component. The timer test needs no world and works on a bare provider.
 */
#include <gtest/gtest.h>

#include "client/services/economy/booster_timers_provider.h"
#include "client/services/economy/every_day_reward_service.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/economy/wallet_provider.h"
#include "client/services/ui_events/ui_event_dispatcher.h"
#include "tests/client/services/services_world.h"

namespace Code::Services {
namespace {

using namespace std::chrono_literals;

// Records each amount it's told of, so a test can compare the whole sequence and not just the last
// value.
struct HammerLabel final : Engine::Component {
    Base::Task<> OnChanged(StarsChangedUiEvent event) {
        Shown.push_back(event.Amount);
        co_return;
    }

    std::vector<int> Shown;
};

class EconomyTest : public testing::Test, public Testing::ServicesWorld {};

TEST_F(EconomyTest, EveryChangeOfHammersIsShownAndSaved) {
    Services().Bind<IUiEventSubscribeController, IUIEventInvoker>().To<UiEventSubscribeDispatcher>();
    Services().Bind<IHammerCurrencyProvider>().To<HammerCurrencyProvider>();
    auto& label = World.Project().Root().AddComponent<HammerLabel>();
    // Subscribing comes before `Initialize`, because initialising already announces the stored
    // amount: that's the leading 3 in the expected list.
    Get<IUiEventSubscribeController>().Subscribe(&label, &HammerLabel::OnChanged);
    Store.SetInt("star_amount", 3);

    Get<IHammerCurrencyProvider>().Initialize();
    Get<IHammerCurrencyProvider>().Add(10);
    EXPECT_EQ(OnDisk().GetInt("star_amount"), 13);
    // The balance isn't held at zero: 3 + 10 = 13, then 13 - 15 = -2, which is shown and saved
    // like any other amount.
    Get<IHammerCurrencyProvider>().TakeAway(15);

    EXPECT_EQ(label.Shown, (std::vector{3, 13, -2}));
    EXPECT_EQ(OnDisk().GetInt("star_amount"), -2);
}

TEST_F(EconomyTest, WhatTheWalletDoesNotHoldIsZero) {
    Services().Bind<IWalletProvider>().To<WalletProvider>();
    IWalletProvider& wallet = Get<IWalletProvider>();
    EXPECT_EQ(wallet.GetWalletQuantity(7), 0) << "no profile";

    Shared::Data::PlayerWalletItem tickets;
    // The line's own id and its currency id differ on purpose, so a lookup by the wrong one shows
    // up: currency 7 gives 40, while 2 gives 0.
    tickets.Id = 2;
    tickets.CurrencyId = 7;
    tickets.Quantity = 40;
    NewProfile().WalletItems.Add(tickets);
    EXPECT_EQ(wallet.GetWalletQuantity(7), 40);
    EXPECT_EQ(wallet.GetWalletQuantity(2), 0);

    // The new profile has no wallet lines. The id found earlier is still remembered, but the
    // quantity is read from the current profile and so drops to 0.
    NewProfile();
    EXPECT_EQ(wallet.TryGetWalletId(7), 2);
    EXPECT_EQ(wallet.GetWalletQuantity(7), 0) << "the remembered line is gone";
}

TEST_F(EconomyTest, TheDailyRewardReturnsAtUtcMidnight) {
    Services().Bind<IEveryDayRewardService>().To<EveryDayRewardService>();
    IEveryDayRewardService& reward = Get<IEveryDayRewardService>();
    EXPECT_TRUE(reward.CanClaim());

    reward.OverwriteDate();
    EXPECT_EQ(Store.GetString("last_dayly_reward_claim_day"), "2025-06-01");
    // The world's clock starts at noon UTC, so this stops at 23:59:59 of the claimed day, and one
    // more second begins the next.
    Time.Advance(12h - 1s);
    EXPECT_FALSE(reward.CanClaim());
    Time.Advance(1s);
    EXPECT_TRUE(reward.CanClaim());
}

TEST(BoosterTimersTest, EachBoosterKeepsItsTimer) {
    BoosterTimersProvider timers;
    ISecondTickTimer& timer = timers.GetTimer(5);
    timers.GetTimer(1);

    // Addresses are compared because a caller may hold on to the reference: making the timer for
    // booster 1 must not move or replace the one for 5.
    EXPECT_EQ(&timers.GetTimer(5), &timer);
    EXPECT_EQ(timers.TryGetBoosterId(timer), 5);
    EXPECT_FALSE(timers.TryGetBoosterId(Timer()));
    // Booster 5 was asked for twice but counts once, and timers are listed though none was
    // started.
    EXPECT_EQ(timers.GetAllActiveTimers().size(), 2);
}

}  // namespace
}  // namespace Code::Services
