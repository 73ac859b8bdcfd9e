/*
 * Runs start-up from launch to the farm scene and checks what the player sees, what is reported as
 * events and what is stored. Start-up reports its steps in order, waits for consent between the
 * fourth and the fifth, and ends either in the farm or at a failure notice. Tests prepare Options,
 * scenes and files first and launch afterwards; Launch() leaves start-up under way, so that a test
 * can stop at the consent panel. Later tests restart the game to see which state survives, and run
 * two games side by side.
 */
#include <gtest/gtest.h>

#include "client/network/backend/player_storage.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/audio/audio_volume_manager.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/options/game_options.h"
#include "client/services/stages/current_stage_provider.h"
#include "client/services/start/file_storage_provider.h"
#include "shared/model/profile/player.h"
#include "tests/client/app/game_harness.h"

namespace Code::App {
namespace {

using namespace Services;
using namespace std::chrono_literals;
using Platform::ConsentDialogState;
using Texts = Testing::GameHarness::Texts;

// These are compared letter for letter with the reported events, so the space in the fourth name
// matters.
const Texts kSteps{"1_Game_options_initialization", "2_Audio_manager_initialization", "3_Social_initialization",
                   "4_AdNetwork initialization", "5_Main_scene_loading"};

// The count must lie between 0 and 5, as the iterator arithmetic is unchecked. FirstSteps(2) gives
// the options and audio steps.
Texts FirstSteps(int count) {
    return {kSteps.begin(), kSteps.begin() + count};
}

/// Hides the project's audio manager from its scene, behind one that raises.
class BrokenAudioInstaller final : public Engine::Installer {
    struct BrokenAudio final : IAudioVolumeManager {
        bool Initialized() const override { return false; }
        // This is no coroutine, so the error leaves the call itself and no task is ever returned.
        // Start and Stop raise the same way by calling it.
        Base::Task<Result> Initialize() override { throw Base::Error("no mixer"); }
        bool Started() const override { return false; }
        Base::Task<Result> Start() override { return Initialize(); }
        Base::Task<Result> Stop() override { return Initialize(); }
    };

    void InstallBindings(Engine::Container& container) override {
        container.Bind<IAudioVolumeManager>().To<BrokenAudio>();
    }
};

class StartUpTest : public testing::Test, public Testing::GameHarness {
protected:
    // The farm is replaced for all tests here; one that needs something in it replaces it again
    // before starting.
    StartUpTest() { ReplaceScene("farm"); }

    Texts Steps() const { return EventValues("loading_steps", "step_name"); }
    // The default of -1 tells "never stored" apart from a stored refusal, which is 0.
    int StoredConsent() const { return Device().Settings.GetInt("gdpr_accepted", -1); }

    /// Launches with no consent needed, and expects to be left at the failure notice.
    void LaunchToFailure() {
        // Without a consent panel nothing waits for a tap, so stepping alone is enough to reach
        // the notice.
        Options.Device.ConsentDialog = ConsentDialogState::DoesNotApply;
        Launch();
        EXPECT_TRUE(StepUntil([&] { return IsShown("Start/Failure"); }));
        EXPECT_FALSE(IsLoaded("Farm"));
    }
};

TEST_F(StartUpTest, FirstStartWaitsForConsentAndTheSecondDoesNot) {
    Launch();
    Advance(5s);
    // Five seconds without an answer must not bring the fifth step, which depends on the consent.
    EXPECT_EQ(Steps(), FirstSteps(4));
    EXPECT_FALSE(Device().Application.IsScreenSleepAllowed());

    Tap("GdprPanel/Accept");
    Step();
    EXPECT_TRUE(IsLoaded("Farm"));
    EXPECT_FALSE(IsShown("Start/Screen"));
    EXPECT_EQ(Steps(), kSteps);
    // Index 4 is the fifth event: the answer is reported after the first four steps and before the
    // main scene's.
    EXPECT_EQ(Events().at(4).Name, "gdpr");
    EXPECT_EQ(Device().Ads.HasUserConsent(), true);

    // Nothing taps the panel this time, so reaching the farm shows that the stored answer was
    // used. The single "true" below shows that it was not reported again.
    Launch();
    EXPECT_TRUE(StepUntil([&] { return IsLoaded("Farm"); }));
    Quit();
    EXPECT_EQ(EventValues("gdpr", "success"), Texts{"true"});
    EXPECT_EQ(Errors(), Texts{});
}

TEST_F(StartUpTest, QuittingAtTheConsentPanelIsARefusalAndTheNextStartAsksAgain) {
    for (int run = 0; run < 2; ++run) {
        // The second round launches while the first game still waits at its panel, which ends that
        // game. The stored 0 and the one "false" event come from there, since the second game is
        // still waiting.
        Launch();
        ASSERT_TRUE(StepUntil([&] { return IsShown("GdprPanel"); }));
    }
    EXPECT_EQ(StoredConsent(), 0);
    EXPECT_EQ(EventValues("gdpr", "success"), Texts{"false"});
    EXPECT_EQ(Errors(), Texts{});
}

TEST_F(StartUpTest, NoPanelShowsWhereConsentIsUnknownOrNotNeeded) {
    // The order matters: Unknown must leave the setting unwritten, which could not be seen once
    // DoesNotApply had stored its 2.
    for (const auto& [state, stored] :
         {std::pair(ConsentDialogState::Unknown, -1), {ConsentDialogState::DoesNotApply, 2}}) {
        Options.Device.ConsentDialog = state;
        Start();
        EXPECT_EQ(StoredConsent(), stored);
    }
    EXPECT_TRUE(Events("gdpr").empty());
}

TEST_F(StartUpTest, StepThatRaisesIsReportedAndEndsStartUp) {
    // The type has to be registered before the launch, so that the scene below can name it.
    Options.Types.Add<BrokenAudioInstaller>();
    // The shipped scene is kept under another name, because a replaced "start" that used itself as
    // its template would never end.
    ReplaceScene("real_start", Base::ReadFile(Base::AssetsPath() + "/scenes/start.json", 1 << 20));
    ReplaceScene("start", R"({"template": "scenes/real_start.json", "BrokenAudioInstaller": {}})");

    LaunchToFailure();

    // A step is reported when it begins, so the raising second step is in the list and the third
    // is not.
    EXPECT_EQ(Steps(), FirstSteps(2));
    EXPECT_EQ(EventValues("loading_error", "step_name"), Texts{"2_Audio_manager_initialization"});
    EXPECT_EQ(EventValues("loading_error", "error_description"), Texts{"no mixer"});
}

TEST_F(StartUpTest, FarmThatCannotBeLoadedIsReported) {
    // The scene exists but cannot be built, which puts the failure inside the fifth step.
    ReplaceScene("farm", R"({"Tractor": {}})");
    LaunchToFailure();
    EXPECT_EQ(EventValues("loading_error", "step_name"), Texts{"5_Main_scene_loading"});
}

TEST_F(StartUpTest, ErrorBetweenTheStepsIsOnlyLogged) {
    // The bad stage data raises after the fourth step and before the fifth. With no step to blame
    // there is no loading_error event, only the notice and one log entry.
    Options.AssetOverrides.Set("config/stages.json", "{}");
    LaunchToFailure();
    EXPECT_EQ(Steps(), FirstSteps(4));
    EXPECT_TRUE(Events("loading_error").empty());
    EXPECT_EQ(Log().Count("start-up"), 1);
}

TEST_F(StartUpTest, RefusingServiceAndUnreadableStaticDataDoNotStopStartUp) {
    // An empty object is valid JSON that leaves the audio manager uninitialized without raising,
    // whereas the lone brace below cannot be parsed at all. Start-up goes on past both, unlike
    // past a step that raises.
    Options.AssetOverrides.Set("config/audio.json", "{}");
    Options.AssetOverrides.Set("data/storage.json", "{");
    Start();

    EXPECT_FALSE(Service<IAudioVolumeManager>().Initialized());
    EXPECT_FALSE(Service<IFileStorageProvider>().Get());
    EXPECT_TRUE(Log().Contains("Can not read storage file: "));
}

TEST_F(StartUpTest, OptionsNicknameHammersAndStagesSurviveARestart) {
    Start();
    // 0.25 has an exact binary form, so the comparison after the restart needs no tolerance.
    Service<IGameOptions>().Audio().MusicVolume().SetValue(0.25f, /*apply=*/true);
    Service<IGameOptions>().SetVibration(false);
    Service<IGameOptions>().Save();
    const auto player = std::make_shared<Shared::Data::Player>();
    player->NickName = "Dolly";
    Service<Network::IClientPlayerStorage>().Set(player);
    Service<Network::IClientPlayerStorage>().Save();
    // Neither the stage nor the hammers get a Save() call here, and they must survive all the
    // same.
    Service<ICurrentStageProvider>().IncreaseStage(StageType::Raw);
    Service<IHammerCurrencyProvider>().Add(12);

    Restart();

    EXPECT_EQ(Service<IGameOptions>().Audio().MusicVolume().Value(), 0.25f);
    EXPECT_FALSE(Service<IGameOptions>().Vibration());
    EXPECT_EQ(Service<Network::IClientPlayerStorage>().Get()->NickName, "Dolly");
    EXPECT_EQ(Service<ICurrentStageProvider>().Get(StageType::Raw), 2);
    EXPECT_EQ(Service<IHammerCurrencyProvider>().Amount(), 12);
}

TEST_F(StartUpTest, UnreadableSaveIsSetAsideAndTheGameStartsAfresh) {
    // The space ends the hexadecimal escape, so the text begins with a single byte of value 1.
    DataFolder.Write("settings.jsonl", "\x01 not a save");
    Start();
    Restart();

    EXPECT_EQ(DataFolder.Read("settings.jsonl.damaged-1"), "\x01 not a save");
    // One error and one consent event over two starts: the restart reads the new save made by the
    // first start, answer included.
    EXPECT_EQ(Errors().size(), 1);
    EXPECT_EQ(Events("gdpr").size(), 1);
}

TEST_F(StartUpTest, AdCardCoversTheGameUntilItEndsOrIsClosed) {
    ReplaceScene("farm",
                 R"({"Canvas": {}, "children": [{"name": "Play", "template": "templates/ui/button_green.json"}]})");
    Start();
    // Returns the task while the ad is still running: 1500 ms after the request the card is up and
    // shows 2 seconds. The caller decides how the ad ends.
    const auto showAd = [&] {
        Advance(1s);
        const auto shown = Service<IAdNetworkManager>().TryShowAd(AdNetworkManager::REWARDED_PLACEMENT_ID, "respawn");
        Advance(1500ms);
        return shown;
    };

    const auto watched = showAd();
    EXPECT_EQ(TextAt("AdCard/Seconds"), "2");
    EXPECT_THROW(Tap("Farm/Play"), Base::Error);
    EXPECT_EQ(Await(watched), VideoShowResult::SuccessfullyFinished);

    const auto closed = showAd();
    Tap("AdCard/Close");
    // The limit of 100 ms is far below the time left on the card, so the task must end through the
    // tap and not through the countdown.
    EXPECT_EQ(Await(closed, 100ms), VideoShowResult::CanceledByUser);
    EXPECT_NO_THROW(Tap("Farm/Play"));

    const auto interrupted = showAd();
    Quit();
    // The result is read without waiting, so quitting must already have completed the task.
    EXPECT_EQ(interrupted.Result(), VideoShowResult::ApplicationClosed);
}

TEST_F(StartUpTest, TwoGamesShareAThreadAndNothingElse) {
    const auto other = AddPlayer();
    other->ReplaceScene("farm");
    Start();
    other->Start();

    Service<IHammerCurrencyProvider>().Add(5);
    // The first game ends before the second moves on, so anything torn down for both would show in
    // the checks below.
    Quit();
    other->Advance(1s);

    EXPECT_EQ(other->Service<IHammerCurrencyProvider>().Amount(), 0);
    EXPECT_TRUE(other->Service<IAdNetworkManager>().IsReady(AdNetworkManager::REWARDED_PLACEMENT_ID));
    EXPECT_EQ(other->Events("gdpr").size(), 1);
}

}  // namespace
}  // namespace Code::App
