/*
 * Tests login, pausing, the store's review dialog and the decision to ask for a rating, with
 * scripted kits in place of the platform's. The social kit stores the callbacks it is given, and
 * the tests fire them when they choose. The review kit hands out operations that the tests
 * complete later, one step at a time. Rating requests are read back as a reason left in the
 * project statistics.
 */
#include <gtest/gtest.h>

#include "client/services/social/rate_us_service.h"
#include "client/services/social/social_service.h"
#include "client/services/social/store_review_flow.h"
#include "platform/kits/review_kit.h"
#include "platform/kits/social_kit.h"
#include "tests/client/services/services_world.h"

namespace Code::Services {
namespace {

using Platform::ReviewErrorCode;
using Platform::ReviewOperation;

// Login answers at once with whatever Answer holds, so a test sets it before each attempt.
// IsInitialized stays false throughout, which leaves the callbacks as the only sign that the kit
// is ready.
struct SocialKit final : Platform::ISocialKit {
    void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onGameVisibility) override {
        Initialized = std::move(onInitialized);
        GameVisibility = std::move(onGameVisibility);
    }
    bool IsInitialized() const override { return false; }
    void ActivateApp() override {}
    Base::Task<Platform::SocialLoginResult> LogInWithReadPermissions(std::vector<std::string>) override {
        return Base::Completed(Answer);
    }
    bool IsLoggedIn() const override { return false; }
    void LogOut() override {}

    std::function<void()> Initialized;
    std::function<void(bool)> GameVisibility;
    Platform::SocialLoginResult Answer;
};

// The flow receives its operations as pointers to const, while the tests keep writable ones to the
// same objects and complete them from outside.
struct ReviewKit final : Platform::IReviewKit {
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override { return Request; }
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const Platform::ReviewInfo&) override { return Launch; }

    std::shared_ptr<ReviewOperation> Request = std::make_shared<ReviewOperation>();
    std::shared_ptr<ReviewOperation> Launch = std::make_shared<ReviewOperation>();
};

class SocialTest : public testing::Test, public Testing::ServicesWorld {
protected:
    SocialTest() {
        // Each kit is bound under its own type as well as its interface, so a test reaches the
        // very object that the services use.
        Services().Bind<Platform::ISocialKit, SocialKit>().To<SocialKit>();
        Services().Bind<Platform::IReviewKit, ReviewKit>().To<ReviewKit>();
        Services().Bind<ISocialService>().To<SocialService>();
        Services().Bind<IRateUsService>().To<RateUsService>();
        Services().Bind<IStoreReviewFlow>().ToNewNode<StoreReviewFlow>();
    }

    /// The reason to ask for a rating after a game, if there is one.
    std::string Finish(std::string gameId, GameEndResult result) {
        IProjectStatsProvider& stats = Get<IProjectStatsProvider>();
        // Cleared first, so that the text returned below can only come from this call of TryShow.
        // The game's id and result must be set before it too, as the decision rests on them.
        stats.SetRateUsReason("");
        stats.SetGameCycleId(std::move(gameId));
        stats.SetLastGameResult(result);
        Get<IRateUsService>().TryShow();
        return stats.RateUsReason();
    }
};

TEST_F(SocialTest, StartsAtTheKitsFirstWordAndPassesOnHowALoginEnded) {
    ISocialService& social = Get<ISocialService>();
    const auto started = social.Initialize();
    EXPECT_FALSE(started.IsCompleted());
    // Initialized is never called here; news about visibility alone is enough to complete the
    // start.
    Get<SocialKit>().GameVisibility(false);
    EXPECT_TRUE(started.Result());

    // An error is passed on as its own text, whereas a cancelled login without one gets the fixed
    // message "Cancelled".
    Get<SocialKit>().Answer = {.Error = "No route"};
    EXPECT_EQ(social.Login().Result().message, "No route");
    Get<SocialKit>().Answer = {.Cancelled = true};
    EXPECT_EQ(social.Login().Result().message, "Cancelled");
    Get<SocialKit>().Answer = {.AccessToken = Platform::SocialAccessToken{"42"}};
    EXPECT_TRUE(social.Login().Result().success);
    EXPECT_EQ(social.UserId(), "42");
}

TEST_F(SocialTest, TheKitsScreensPauseTheGameOnlyWhileItsStarterLives) {
    const Engine::Node& scene = LoadScene(R"({"SocialSdkInit": {}})");
    Get<SocialKit>().GameVisibility(false);
    EXPECT_EQ(World.GetClock().TimeScale(), 0);
    // Restores the time scale to 1 before the scene goes, so that the last check can tell whether
    // a late callback changed it.
    Get<SocialKit>().GameVisibility(true);

    UnloadScene(scene);
    // The kit still holds both callbacks after their starter is gone. They must remain callable
    // and do nothing, or this one would set the time scale to 0.
    Get<SocialKit>().GameVisibility(false);
    Get<SocialKit>().Initialized();
    EXPECT_EQ(World.GetClock().TimeScale(), 1);
}

TEST_F(SocialTest, TheReviewDialogNeedsARecentSystemAndTwoStepsWithoutError) {
    constexpr auto kOk = ReviewErrorCode::NoError;
    // A number after "API-" decides: 20 is refused and 21 accepted. In the third case "API-x" is
    // skipped for want of digits, 21 counts, and the later 3 is ignored. The last two cases fail
    // in one step each, though the system is recent enough.
    const std::tuple<const char*, ReviewErrorCode, ReviewErrorCode, bool> cases[] = {
        {"Linux 6.1", kOk, kOk, false},
        {"OS 4 / API-20 (x)", kOk, kOk, false},
        {"OS API-x API-21 API-3", kOk, kOk, true},
        {"API-30", ReviewErrorCode::RequestFailed, kOk, false},
        {"API-30", kOk, ReviewErrorCode::LaunchFailed, false},
    };
    for (const auto& [system, request, launch, opens] : cases) {
        // Assigns into the bound kit, giving it two new, unfinished operations. Without this, the
        // finished ones of the previous case would answer at once.
        ReviewKit& kit = Get<ReviewKit>() = {};
        Application.SystemText = system;
        const auto opened = Get<IStoreReviewFlow>().TryOpen();
        // A frame passes before each answer, so the flow meets an operation that is still running,
        // and another after the last one, so that it can finish.
        Step();
        *kit.Request = {.IsDone = true, .Error = request};
        Step();
        *kit.Launch = {.IsDone = true, .Error = launch};
        Step();
        EXPECT_EQ(opened.Result(), opens) << system;
    }
}

TEST_F(SocialTest, ARatingIsAskedForOnceInAVersionAfterAWinOrThreeGames) {
    EXPECT_EQ(Finish("a", GameEndResult::Win), "after_win_new_player");
    // A second win in the same version gives no reason, since 1.2 has already had its request.
    EXPECT_EQ(Finish("b", GameEndResult::Win), "");

    Application.VersionText = "1.3";
    // The repeated "c" is one game, so "d" is only the second and "e" the third. Games "a" and "b"
    // belong to 1.2 and do not count here, or "c" would already have been the third.
    for (const char* game : {"c", "c", "d"}) EXPECT_EQ(Finish(game, GameEndResult::Lose), "");
    EXPECT_EQ(Finish("e", GameEndResult::Lose), "after_three_games_new_version");
    EXPECT_FALSE(Store.HasKey("rate_us_app_version_1.3"));
}

}  // namespace
}  // namespace Code::Services
