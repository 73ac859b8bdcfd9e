/*
 * Drives the ad manager over a placeholder ad kit and a manual clock, then the component that asks
 * for banners. Start initializes the manager and gives the first ads a second to load. The tests
 * then script failures in the kit, move time on and compare the results of shows with the reported
 * analytics and the log. The banner test stands apart: it builds a new world for each row and puts
 * a recorder in the manager's place.
 */
#include "client/services/ads/ad_network_manager.h"

#include <gtest/gtest.h>

#include "client/network/backend/player_storage.h"
#include "client/services/ads/ad_network_modules.h"
#include "client/services/ads/ad_sdk_init.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/storage/internet_connection_status_provider.h"
#include "platform/kits/placeholder_ad_kit.h"
#include "platform/settings/settings_store.h"
#include "shared/model/profile/player.h"
#include "tests/client/services/analytics/analytics_world.h"

namespace Code::Services {
namespace {

using namespace std::chrono_literals;
using enum VideoShowResult;
using Platform::AdErrorCode;
using Platform::PlaceholderAdKit;

constexpr const char* kRewarded = AdNetworkManager::REWARDED_PLACEMENT_ID;
constexpr const char* kInterstitial = AdNetworkManager::INTERSTITIALS_PLACEMENT_ID;

// Keeps the connection up, which is why the events expected below end in connection=true.
struct Online final : IInternetConnectionStatusProvider {
    bool HasConnection() const override { return true; }
};

class AdNetworkManagerTest : public testing::Test, public Testing::AnalyticsWorld {
protected:
    AdNetworkManagerTest() {
        Services().Bind<Platform::IAdKit, PlaceholderAdKit>().To<PlaceholderAdKit>();
        Services().Bind<IInternetConnectionStatusProvider>().To<Online>();
        Services().Bind<AdSdkInit>().ToTemplate(
            Engine::Ref(World.Assets().Template("templates/kits/ad_sdk_init.json").GetComponent<AdSdkInit>()));
        Services().Bind<IAdNetworkManager>().To<AdNetworkManager, Platform::IAdKit>();
        // Analytics has to run before the first show, because the reported events are read back
        // from its kit.
        Analytics().Initialize();
    }

    IAdNetworkManager& Ads() { return Services().Resolve<IAdNetworkManager>(); }
    PlaceholderAdKit& AdKit() { return Services().Resolve<PlaceholderAdKit>(); }

    void Start() {
        Ads().Initialize();
        Advance(1s);
    }
};

TEST_F(AdNetworkManagerTest, EveryShowEndsWithItsResultAndItsEvents) {
    struct Case {
        const char* Unit;
        const char* Type;
        bool ClosedEarly;
        std::optional<AdErrorCode> Failure;
        VideoShowResult Result;
        // Results in the order of reporting; their place in the list also picks the name of the
        // event.
        Lines Reported;
    };
    // Closing early cancels a rewarded ad, but an interstitial still counts as watched. A failed
    // show gives NoNetwork for that code and UnknownError for the one made by a cast. The banner's
    // id is not one that TryShowAd can show, so it ends after a single event.
    const Case cases[] = {
        {kRewarded, "rewarded", false, {}, SuccessfullyFinished, {"success", "start", "watched"}},
        {kRewarded, "rewarded", true, {}, CanceledByUser, {"success", "start", "canceled"}},
        {kRewarded, "rewarded", false, AdErrorCode::NoNetwork, NoNetwork, {"success", "fail"}},
        {kInterstitial, "interstitial", false, static_cast<AdErrorCode>(7), UnknownError, {"success", "fail"}},
        {kInterstitial, "interstitial", true, {}, SuccessfullyFinished, {"success", "start", "watched"}},
        {AdNetworkManager::BANNER_PLACEMENT_ID, "unknown", false, {}, VideoIsNotLoaded, {"VideoIsNotLoaded"}},
    };
    Start();
    for (const Case& test : cases) {
        // Set anew for each row, as the rows share one kit. An empty value clears the failure that
        // the row before may have left.
        AdKit().FailShows(test.Failure);
        const auto shown = Ads().TryShowAd(test.Unit, "respawn");
        Step();
        if (test.ClosedEarly) AdKit().CloseCard();
        // Long enough for the card to run to its end and for the next ad to load, which the
        // following row relies on.
        Advance(4s);

        EXPECT_EQ(shown.Result(), test.Result);
        Lines expected;
        for (const std::string& result : test.Reported) {
            expected.push_back(fmt::format("video_ads_{} ad_type={} placement=respawn result={} connection=true",
                                           std::array{"available", "started", "watch"}.at(expected.size()), test.Type,
                                           result));
        }
        EXPECT_EQ(Kit().Take(), expected);
    }
}

TEST_F(AdNetworkManagerTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    int readyCount = 0;
    const auto ready = Ads().RewardedAdIsReadyEvent().Connect([&] { ++readyCount; });
    // Set before Start so that the very first loads fail too.
    AdKit().FailLoads(AdErrorCode::NoFill);
    Start();
    EXPECT_EQ(Ads().TryShowAd(kRewarded, "respawn").Result(), VideoIsNotLoaded);

    // Leaving load times aside, the first six waits add up to 126 s and the seventh ends at 190 s.
    // Loads therefore still fail at 151 s, and the attempt near 190 s succeeds within the 201 s
    // that Start and both advances cover.
    Advance(150s);
    AdKit().FailLoads(std::nullopt);
    Advance(50s);

    Lines delays;
    for (const std::string& line : Log.Errors()) {
        // The delay in milliseconds is the last word of the line. It doubles from 2000 and stays
        // at 64000 once it gets there.
        if (line.starts_with("[AdNetwork] Retry")) delays.push_back(line.substr(line.rfind(' ') + 1));
    }
    EXPECT_EQ(delays, (Lines{"2000", "4000", "8000", "16000", "32000", "64000", "64000"}));
    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(Ads().IsReady(kRewarded) && Ads().IsReady(kInterstitial));
}

TEST_F(AdNetworkManagerTest, SecondShowDoesNotStrandTheFirst) {
    Start();
    const auto first = Ads().TryShowAd(kInterstitial, "open_new_zone");
    // The refusal is there at once, and the first show must still get its own result afterwards.
    EXPECT_EQ(Ads().TryShowAd(kInterstitial, "open_new_zone").Result(), VideoIsNotLoaded);
    Advance(4s);
    EXPECT_EQ(first.Result(), SuccessfullyFinished);
    // Shuts the manager down before the same kit is given to a module of its own.
    Ads().Flush();

    // Also with a kit that has the next ad ready while one is showing.
    AdNetworkInterstitialVideoModule module(AdKit(), "unit");
    module.Initialize();
    Advance(1s);
    const auto showing = module.Show();
    // Loads the next ad while the first is on screen. The module then has an ad to show, so it
    // must refuse for the other reason, FullscreenAdAlreadyShowing rather than VideoIsNotLoaded.
    AdKit().Interstitial().Load("unit");
    Advance(1s);
    EXPECT_EQ(module.Show().Result(), FullscreenAdAlreadyShowing);
    Advance(3s);
    EXPECT_EQ(showing.Result(), SuccessfullyFinished);
}

TEST_F(AdNetworkManagerTest, FlushEndsTheShowAndTheRetries) {
    // A flush before any initialization must do nothing that stops the manager from starting
    // afterwards.
    Ads().Flush();
    Start();
    // The first ads are loaded by now, so the rewarded show still works and it is the load after
    // it that fails. The interstitial loaded earlier is still there for the second show.
    AdKit().FailLoads(AdErrorCode::NoFill);
    Ads().TryShowAd(kRewarded, "respawn");
    Advance(4s);
    ASSERT_TRUE(Log.Contains("Rewarded ad loading failed: NoFill"));
    const auto shown = Ads().TryShowAd(kInterstitial, "leave_from_battle");

    Ads().Flush();
    // The first retry waits 2000 ms, so one that had survived the flush would be in the log well
    // before ten seconds are over.
    Advance(10s);

    // The pending show is completed by the flush, so whoever awaits it isn't left hanging.
    EXPECT_EQ(shown.Result(), ApplicationClosed);
    EXPECT_FALSE(Log.Contains("Retry"));
}

TEST_F(AdNetworkManagerTest, RepeatedInitializationAndStrayCallbacksDoNoHarm) {
    const auto first = Ads().Initialize();
    // The second call comes while the first is still under way. Both must succeed, as must a third
    // one after the end, with the rewarded ad loaded only once.
    const auto second = Ads().Initialize();
    Advance(1s);
    EXPECT_TRUE(first.Result() && second.Result() && Ads().Initialize().Result());
    EXPECT_EQ(Log.Count("Start load rewarded ad."), 1);

    // Shows the ad on the kit directly, so its callbacks reach a manager that has no show in
    // progress.
    AdKit().Rewarded().Show(kRewarded);
    Advance(4s);
    EXPECT_EQ(Log.Errors(), Lines{});
    EXPECT_TRUE(Ads().IsReady(kRewarded));
}

/// The real manager never shows a banner, so requests can only be seen in front of it.
struct BannerRequests final : IAdNetworkManager {
    Base::Task<bool> Initialize() override { return Base::Completed(true); }
    void Flush() override {}
    const Base::Signal<>& RewardedAdIsReadyEvent() const override { return Never; }
    bool IsReady(const std::string&) const override { return false; }
    Base::Task<VideoShowResult> TryShowAd(std::string, std::string) override { return Base::Completed(NoFill); }
    // Only the latest request counts: a hide after a show leaves IsWanted false.
    void ShowBanner() override { IsWanted = true; }
    void HideBanner() override { IsWanted = false; }

    // Nothing raises this signal. It is a member because the accessor returns a reference, which
    // must stay valid as long as the object.
    Base::Signal<> Never;
    bool IsWanted = false;
};

TEST(AdNetworkBannerInvokerTest, BannerIsAskedForOnlyWhereAndWhileItIsAllowed) {
    struct Case {
        CustomSceneEnum Scene;
        bool OnInBattle = false;
        bool IsPayer = false;
        bool DisabledInTime = false;
        bool IsWanted = false;
    };
    // Flags that a row doesn't name stay false. On the farm the banner is wanted unless the player
    // pays or the component is switched off; in the game it takes the OnInBattle setting.
    const Case cases[] = {{.Scene = CustomSceneEnum::Farm, .IsWanted = true},
                          {.Scene = CustomSceneEnum::Farm, .IsPayer = true},
                          {.Scene = CustomSceneEnum::Farm, .DisabledInTime = true},
                          {.Scene = CustomSceneEnum::Game},
                          {.Scene = CustomSceneEnum::Game, .OnInBattle = true, .IsWanted = true}};
    for (const Case& test : cases) {
        Platform::SettingsStore settings;
        Network::PlayerStorage players(settings);
        players.Set(std::make_shared<Shared::Data::Player>());
        players.Get()->IsPayer = test.IsPayer;
        // The settings, players and requests are declared before the world that is bound to them,
        // so they are destroyed after it.
        BannerRequests requests;
        Testing::TestWorld world(Testing::TypesWith(RegisterTypes));
        auto& scenes = world.World.Project().Root().AddComponent<CustomSceneManager>();
        world.Services().Bind<IAdNetworkManager>().ToInstance(requests);
        world.Services().Bind<Network::IClientPlayerStorage>().ToInstance(players);
        world.Services().Bind<ICustomSceneManager>().ToInstance(scenes);
        for (const char* path : {"scenes/farm.json", "scenes/game.json"}) world.World.Assets().AddFile(path, "{}");
        scenes.LoadSceneAndSetActive(test.Scene);

        // Doubled braces are literal ones for fmt, so a row with OnInBattle gives
        // {"AdNetworkBannerInvoker": {"IsAdBannerInBattleOn": true}}.
        Engine::Node& invoker = world.LoadScene(
            fmt::format(R"({{"AdNetworkBannerInvoker": {{"IsAdBannerInBattleOn": {}}}}})", test.OnInBattle));
        // Switched off only after the scene is loaded, so a request that was made by then has to
        // be withdrawn.
        invoker.SetActive(!test.DisabledInTime);
        world.Advance(1s);

        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the row's index.
        EXPECT_EQ(requests.IsWanted, test.IsWanted) << "case " << &test - cases;
    }
}

}  // namespace
}  // namespace Code::Services
