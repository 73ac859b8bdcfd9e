/*
 * Tests the advertisement service and the rewards service above it with an ad module that answers
 * only when the test tells it to. The fixture binds the services, injects the rewards service, and
 * initializes frame updates and timers before the advertisement service. A test that needs ads
 * plugs the module in, asks for a show through the rewards service, and moves frames or time on to
 * see the result.
 */
#include <thread>

#include <gtest/gtest.h>

#include "client/services/ads/ads_rewards_service.h"
#include "client/services/timers/delay_awaiter.h"
#include "client/services/timers/timer_manager.h"
#include "platform/settings/settings_store.h"
#include "tests/client/services/analytics/analytics_world.h"

namespace Code::Services {
namespace {

using namespace std::chrono_literals;

struct ReadyModule final : AdModule {
    AdModuleName Name() const override { return AdModuleName::EngineAds; }
    void Initialize(const IAdvertisementServiceConfig&) override {}
    bool IsReady(const std::string&) const override { return true; }
    // Keeps the callback instead of calling it, so the show stays open until a test invokes
    // Answer.
    void Show(const std::string&, ShowCallback callback) override { Answer = std::move(callback); }

    ShowCallback Answer;
};

struct PluggableService final : AdvertisementService {
    PluggableService() : AdvertisementService(std::make_shared<AdvertisementServiceConfig>()) {}

    // The service shares ownership of the module, so the returned reference holds for as long as
    // the service keeps it.
    ReadyModule& Plug() {
        const auto module = std::make_shared<ReadyModule>();
        _modules.Add(module->Name(), module);
        return *module;
    }
};

class AdvertisementServiceTest : public testing::Test, public Testing::AnalyticsWorld {
protected:
    AdvertisementServiceTest() {
        Services().Bind<Platform::ISettingsStore>().To<Platform::SettingsStore>();
        Services().Bind<IFrameUpdatingService>().To<UpdateManager>();
        Services().Bind<ITimerService>().To<TimerManager>();
        Services().Bind<IDelayAwaiter>().ToNewNode<DelayAwaiter>();
        Services().Bind<IAdvertisementService, PluggableService>().To<PluggableService>();
        // Injection needs the bindings above, so it can't move ahead of them.
        Services().Inject(_rewards);
        Analytics().Initialize();
        Services().Resolve<IFrameUpdatingService>().Initialize();
        Services().Resolve<ITimerService>().Initialize();
        Service().Initialize();
        Advance(3s);
    }

    PluggableService& Service() { return Services().Resolve<PluggableService>(); }
    int DailyCount() { return Services().Resolve<Platform::ISettingsStore>().GetInt("engine_ads_daily_count"); }

    AdsRewardsService _rewards;
};

TEST_F(AdvertisementServiceTest, WithoutAModuleOrAConfigurationNothingIsShown) {
    EXPECT_TRUE(Service().Initialized());
    EXPECT_FALSE(_rewards.IsReady());
    // With no module plugged in, the show completes at once as failed instead of waiting for one.
    EXPECT_EQ(_rewards.ShowAdToDoubleTimedReward(AdvertisementPlacement::Rewarded).Result(), ShowResult::Failed);
    EXPECT_EQ(AdvertisementService(nullptr).Initialize().Result().message, "Config is not set!");
}

TEST_F(AdvertisementServiceTest, ModulesAnswerComesInTheNextFrameAndShowsAreCountedByDay) {
    ReadyModule& module = Service().Plug();
    const auto shown = _rewards.ShowAdToDoubleTimedReward(AdvertisementPlacement::Interstitials);
    // Answers from another thread, as an ad library may. After join the callback has returned, yet
    // the task must stay open until a frame of the main loop passes the answer on.
    std::thread(module.Answer, ShowResult::Skipped).join();
    EXPECT_FALSE(shown.IsCompleted());
    Step(2);

    EXPECT_EQ(shown.Result(), ShowResult::Skipped);
    EXPECT_EQ(Kit().Take(), (Lines{"show_ad state=Start ad_placement=Interstitials",
                                   "show_ad state=Skipped by user ad_placement=Interstitials ad_module=EngineAds"}));
    // Initializing again on the same day keeps the count, and the skipped show is in it. After 25
    // hours the date has surely changed, so the next initialization starts again from 0.
    Service().Initialize();
    EXPECT_EQ(DailyCount(), 1);
    Time.Advance(25h);
    Service().Initialize();
    EXPECT_EQ(DailyCount(), 0);
}

TEST_F(AdvertisementServiceTest, CooldownWithholdsRewardedAds) {
    Service().Plug();
    std::vector<bool> changes;
    const auto changed = _rewards.ReadinessChangedEvent().Connect([&](bool isReady) { changes.push_back(isReady); });

    // A cooldown of zero seconds must not count as a change: the list at the end holds only the
    // false and the true of the five-second one.
    _rewards.SetCooldownTimer(0);
    _rewards.SetCooldownTimer(5);
    Advance(2500ms);
    // After 2.5 s of 5 there are 2.5 s left, which are rounded up to 3.
    EXPECT_EQ(_rewards.CooldownSecondsRemaining(), 3);
    EXPECT_FALSE(_rewards.IsReady());

    Advance(3s);
    // Once 5.5 s have passed the cooldown is over, which is given as -1 and not as 0.
    EXPECT_EQ(_rewards.CooldownSecondsRemaining(), -1);
    EXPECT_TRUE(_rewards.IsReady());
    EXPECT_EQ(changes, (std::vector{false, true}));
}

}  // namespace
}  // namespace Code::Services
