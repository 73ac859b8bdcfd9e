/*
 * Plays audio sources in a stepped game world and looks at what reaches the sound device. The fake
 * device writes into the fixture's map from voice to gain, so an entry there means that the voice
 * is sounding. Tests that read the map call Listen before they load the source, because a sound
 * may start as soon as its node is enabled. The last test opens devices through SDL instead.
 */
#include "engine/audio/audio_source.h"

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "tests/support/test_world.h"

namespace Engine {
namespace {

using Gains = std::map<ISoundDevice::VoiceId, float>;

class FakeSoundDevice final : public ISoundDevice {
public:
    explicit FakeSoundDevice(Gains& sounding) : _sounding(sounding) {}

    void Start(VoiceId voice, const AudioClip&, float gain, bool) override { _sounding[voice] = gain; }
    // Throws for a voice that isn't sounding, where operator[] would quietly bring a stopped one
    // back.
    void SetGain(VoiceId voice, float gain) override { _sounding.at(voice) = gain; }
    void Stop(VoiceId voice) override { _sounding.erase(voice); }

private:
    Gains& _sounding;
};

class AudioSourceTest : public testing::Test {
protected:
    AudioSource& Load(const std::string& fields) {
        return *Game.LoadScene(R"({"children": [{"AudioSource": {"clip": "sound/level_up.ogg", )" + fields + "}}]}")
                    .GetComponentInChildren<AudioSource>();
    }
    void Listen() { Mixer.SetDevice(std::make_unique<FakeSoundDevice>(Sounding)); }

    // Declared before Game and so destroyed after it: the fake device that was handed to the mixer
    // holds a reference to this map.
    Gains Sounding;
    Testing::TestWorld Game;
    AudioMixer& Mixer = Game.World.System<AudioMixer>();
};

TEST_F(AudioSourceTest, PlayingFollowsGameTimeWithoutADevice) {
    AudioSource& source = Load(R"("loop": true)");
    const AudioClip clip = source.Clip();

    source.PlayOneShot(clip);
    Game.Advance(Base::FromSeconds(clip.Length() - 0.05f));
    EXPECT_TRUE(source.IsPlaying());
    Game.Step(5);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    // Three lengths on, a sound that didn't loop would have ended.
    Game.Advance(Base::FromSeconds(clip.Length() * 3));
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip({});
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, MixerLevelsReachASoundThatIsPlaying) {
    Listen();
    Load(R"("group": "Music", "volume": 0.5, "loop": true, "playOnEnable": true)");

    EXPECT_TRUE(Mixer.SetFloat("MasterVolume", -20));
    Mixer.SetFloat("MusicVolume", -6.0206f);
    Mixer.SetFloat("EffectsVolume", -80);
    Game.Step();
    // -20 dB is a factor of 0.1 and -6.0206 dB one of 0.5, so with the source's own 0.5 the gain
    // is 0.025. The effects level must not touch a source in the music group.
    EXPECT_NEAR(Sounding.at(1), 0.025f, 1e-5f);

    Mixer.SetFloat("MusicVolume", -80);
    Game.Step();
    // Exactly zero: -80 counts as silence, not as a factor of 0.0001.
    EXPECT_EQ(Sounding.at(1), 0);
    EXPECT_FALSE(Mixer.SetFloat("Bass", 0));
}

TEST_F(AudioSourceTest, SoundWithARangeFadesAwayFromTheMiddleOfTheView) {
    Listen();
    Game.LoadScene(R"({"Camera": {}, "position": [100, 30, 30], "rotation": [45, 180, 0]})");
    Node& node = Load(R"("range": 20, "loop": true, "playOnEnable": true)").GetNode();

    // The camera looks down at x = 100 on the ground, so the distances are 2, 12.5 and 30 against
    // a range of 20.
    for (const auto& [x, gain] : {std::pair{102.0f, 1.0f}, {112.5f, 0.5f}, {70.0f, 0.0f}}) {
        node.SetPosition({x, 0, 0});
        Game.Step();
        EXPECT_NEAR(Sounding.at(1), gain, 1e-3f);
    }
}

TEST_F(AudioSourceTest, UnloadingEndsALoopButLetsAOneShotRingOut) {
    Listen();
    AudioSource& source = Load(R"("loop": true, "playOnEnable": true)");
    // Voice 1 began when the source was enabled. Play replaces it with voice 2, and the one-shot
    // joins as voice 3, the one that outlives the unloading.
    source.Play();
    source.PlayOneShot(source.Clip());
    EXPECT_EQ(Sounding.size(), 2);

    Game.UnloadScene(source.GetNode());

    EXPECT_EQ(Sounding, (Gains{{3, 1.0f}}));
}

TEST_F(AudioSourceTest, MissingDeviceIsSilenceAndARealOneDecodesOurSounds) {
    // ALSA's own search for a device that isn't there is the one that would print.
    for (const auto& [driver, device] : {std::pair{"none-such", ""}, std::pair{"alsa", "none-such"}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("AUDIODEV", device, 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(OpenSoundDevice(), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
        EXPECT_EQ(Game.Log.Count("Playing without sound"), 1) << driver;
        Game.Log.Clear();
    }
    unsetenv("AUDIODEV");

    // Once the search is over, ALSA's faults are its own to report again.
    void* const alsa = dlopen("libasound.so.2", RTLD_NOW);
    ASSERT_NE(alsa, nullptr);
    const auto openPcm = reinterpret_cast<int (*)(void**, const char*, int, int)>(dlsym(alsa, "snd_pcm_open"));
    ASSERT_NE(openPcm, nullptr);
    void* pcm = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_LT(openPcm(&pcm, "none-such", /*playback=*/0, 0), 0);
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("none-such"), std::string::npos) << reported;
    dlclose(alsa);

    // SDL's dummy driver opens without any sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer.SetDevice(OpenSoundDevice());
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(Mixer.Device(), nullptr);

    AudioSource& source = Load(R"("playOnEnable": true)");
    for (int i = 0; i < 50; ++i) source.PlayOneShot(source.Clip());  // more than it has room for
    Game.Step();
    source.Stop();

    EXPECT_TRUE(Game.Log.Lines().empty());
}

}  // namespace
}  // namespace Engine
