/*
 * Checks the player's options, from their configured defaults and stored values to the mixer and
 * the vibrator that obey them. The fixture configures and initialises the options before each test
 * body runs, so a test that writes to the store must call `LoadOptions` again. Volume tests read
 * the result from the real mixer in decibels, and vibration tests read it from `Motor`.
 */
#include "client/services/options/game_options.h"

#include <gtest/gtest.h>

#include "client/services/audio/audio_volume_manager.h"
#include "client/services/audio/vibration_service.h"
#include "engine/audio/audio_mixer.h"
#include "platform/kits/vibrator.h"
#include "tests/client/services/services_world.h"

namespace Code::Services {
namespace {

// Notes each run as its length or as "pattern", so both kinds can be compared in one ordered list.
struct Motor final : Platform::IVibrator {
    void Initialize() override {}
    void Vibrate(int milliseconds) override { Runs.push_back(std::to_string(milliseconds)); }
    void VibratePattern() override { Runs.emplace_back("pattern"); }

    std::vector<std::string> Runs;
};

class GameOptionsTest : public testing::Test, public Testing::ServicesWorld {
protected:
    GameOptionsTest() {
        Configure<IGameOptionsConfiguration, GameOptionsConfiguration>(R"({
            "_audio": {"_masterVolume": {"_defaultValue": 1}, "_musicVolume": {"_defaultValue": 0.5}},
            "_sensitivity": {"_defaultValue": 2, "_minValue": 1, "_maxValue": 3}})");
        Services().Bind<IGameOptions>().To<GameOptions>();
        Services().Bind<IAudioVolumeManager>().To<AudioVolumeManager>();
        Options().Initialize();
    }

    IGameOptions& Options() { return Get<IGameOptions>(); }
    float Decibels(std::string_view parameter) {
        // Throws if the mixer has no such parameter, so a misspelt name can't pass for silence.
        return World.System<Engine::AudioMixer>().GetFloat(parameter).value();
    }
};

TEST_F(GameOptionsTest, StoredValuesReplaceTheDefaultsWithinTheirRanges) {
    EXPECT_EQ(Options().Sensitivity().Value(), 2);
    EXPECT_TRUE(Options().Vibration());

    // Values outside a range are pulled to its nearest end: -3 becomes 0 and 9 becomes 3. The
    // master volume isn't stored and keeps its default of 1, and a stored vibration value of 2
    // doesn't count as on.
    Store.SetFloat("music_volume_opt", -3);
    Store.SetFloat("sensitivity_settings", 9);
    Store.SetInt("vibration_settings", 2);
    Options().LoadOptions();

    EXPECT_EQ(Options().Audio().MusicVolume().Value(), 0);
    EXPECT_EQ(Options().Audio().MasterVolume().Value(), 1);
    EXPECT_EQ(Options().Sensitivity().Value(), 3);
    EXPECT_FALSE(Options().Vibration());
}

TEST_F(GameOptionsTest, AMovedValueCanBeTakenBackUntilItIsSaved) {
    int applied = 0;
    const auto connection = Options().ChangesAppliedEvent().Connect([&] { ++applied; });
    FloatParameter& music = Options().Audio().MusicVolume();

    music.SetValue(0.9f, /*apply=*/false);
    // The move to 0.9 wasn't applied, so resetting returns to the default of 0.5.
    music.Reset();
    EXPECT_EQ(music.Value(), 0.5f);

    music.SetValue(0.25f, /*apply=*/false);
    // Saving makes 0.25 the value to go back to, so the next reset leaves it alone.
    Options().Save();
    music.Reset();
    EXPECT_EQ(music.Value(), 0.25f);
    EXPECT_EQ(Store.GetFloat("music_volume_opt"), 0.25f);
    EXPECT_EQ(applied, 4);
}

TEST_F(GameOptionsTest, TheMixerFollowsTheVolumesAndZeroIsSilence) {
    Configure<IAudioManagerConfiguration, AudioManagerConfiguration>(R"({
        "_mixers": [{"type": "Master", "mixer": "Master"}], "_soundDBLimits": [{"type": "Music", "minDBValue": -40}]})");
    ASSERT_TRUE(Get<IAudioVolumeManager>().Initialize().Result().success);
    Get<IAudioVolumeManager>().Start();
    // Decibels run in a straight line from the configured minimum up to 0: half volume with a
    // minimum of -40 gives -20, and full volume gives 0.
    EXPECT_EQ(Decibels("MusicVolume"), -20);
    EXPECT_EQ(Decibels("MasterVolume"), 0);

    // The mixer follows a value as it moves, even when the change isn't applied.
    Options().Audio().MusicVolume().SetValue(0, /*apply=*/false);
    Options().Audio().EffectsVolume().SetValue(0.75f, /*apply=*/false);
    // Zero goes to -80 and not to the configured minimum of -40, which would still be audible.
    // Effects have no configured limit, and 0.75 on a scale down to -80 gives -20.
    EXPECT_EQ(Decibels("MusicVolume"), -80);
    EXPECT_EQ(Decibels("EffectsVolume"), -20);
}

TEST_F(GameOptionsTest, WithoutAMixerStartingFailsButDoesNotRaise) {
    Configure<IAudioManagerConfiguration, AudioManagerConfiguration>("{}");

    EXPECT_EQ(Get<IAudioVolumeManager>().Initialize().Result().message, "Master mixer not found in config!");
    // The failure comes back in the result and isn't thrown, so the caller can carry on without
    // sound.
    EXPECT_FALSE(Get<IAudioVolumeManager>().Start().Result().success);
    EXPECT_FALSE(Get<IAudioVolumeManager>().Started());
}

TEST_F(GameOptionsTest, TheDeviceVibratesOnlyWhileTheOptionIsOn) {
    Configure<IVibrationConfig, VibrationConfig>(R"({"_lightForce": 10, "_heavyForce": 90, "_death": "Heavy"})");
    Services().Bind<Platform::IVibrator, Motor>().To<Motor>();
    Services().Bind<IVibrationService>().To<VibrationService>();
    Get<IVibrationConfig>().Initialize();

    // The first round gives 10 for `Light`, nothing for `None`, 90 for `Death` through its
    // configured `Heavy`, and the pattern for `Combo`. The second round, with the option off, adds
    // nothing.
    for (const bool on : {true, false}) {
        Options().SetVibration(on);
        Get<IVibrationService>().Invoke(VibrationType::Light);
        Get<IVibrationService>().Invoke(VibrationType::None);
        Get<IVibrationService>().Invoke(VibrationEvent::Death);
        Get<IVibrationService>().Invoke(VibrationType::Combo);
    }
    EXPECT_EQ(Get<Motor>().Runs, (Lines{"10", "90", "pattern"}));
}

}  // namespace
}  // namespace Code::Services
