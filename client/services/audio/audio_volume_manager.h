/*
 * Declares the audio configuration, which names the mixers and the decibel range of each sound
 * type, and the manager that applies the volume options with it. The manager asks the
 * configuration for the master mixer and the limits once, in `Initialize`, and works from its own
 * copies later. `Start` depends on a successful `Initialize` and fails without it.
 */
#pragma once

#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/signal.h"
#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"

namespace Engine {
class AudioMixer;
}

namespace Code::Services {

class FloatParameter;
class IGameOptions;

enum class SoundType { Master, Effects, Music, UI };

struct AudioMixerContainer {
    SoundType Type = SoundType::Master;
    // Not owned: nothing here deletes it.
    Engine::AudioMixer* Mixer = nullptr;

    static void Describe(Engine::Schema<AudioMixerContainer>& schema);
};

// The range that an option's value is spread over. The defaults also serve for a type with no
// entry.
struct SoundDBLimits {
    SoundType Type = SoundType::Master;
    float MinDBValue = -80;
    float MaxDBValue = 0;

    static void Describe(Engine::Schema<SoundDBLimits>& schema);
};

class IAudioManagerConfiguration {
public:
    virtual ~IAudioManagerConfiguration() = default;

    /// Null, with an error line, when there is none.
    virtual Engine::AudioMixer* GetMasterMixer() const = 0;
    virtual SoundDBLimits GetSoundLimits(SoundType type) const = 0;
};

class AudioManagerConfiguration final : public IAudioManagerConfiguration {
public:
    static void Describe(Engine::Schema<AudioManagerConfiguration>& schema);

    Engine::AudioMixer* GetMasterMixer() const override;
    SoundDBLimits GetSoundLimits(SoundType type) const override;

private:
    std::vector<AudioMixerContainer> _mixers;
    std::vector<SoundDBLimits> _soundDBLimits;
};

/// Keeps the mixer's levels in step with the volume options.
class IAudioVolumeManager : public Core::IInitializable, public Core::IStartable {};

class AudioVolumeManager final : public IAudioVolumeManager, public Base::TaskScope {
public:
    // In decibels: a level closer than this to the type's minimum counts as silence.
    static constexpr float FLOAT_COMPARISON_PRECISION = 0.01f;
    // Sent for silence whatever minimum the type has, so a range that ends at -40 dB can still be
    // turned down fully.
    static constexpr float MIN_SOUND_VOLUME = -80;
    // These names are passed to the mixer's `SetFloat`, so they must match the parameters of the
    // mixer asset.
    static constexpr std::string_view MASTER_VOLUME = "MasterVolume";
    static constexpr std::string_view EFFECTS_VOLUME = "EffectsVolume";
    static constexpr std::string_view MUSIC_VOLUME = "MusicVolume";
    static constexpr std::string_view UI_VOLUME = "UiVolume";

    static void Describe(Engine::Schema<AudioVolumeManager>& schema);

    bool Initialized() const override { return _initialized; }
    Base::Task<Result> Initialize() override;

    bool Started() const override { return _started; }
    Base::Task<Result> Start() override;
    Base::Task<Result> Stop() override;

private:
    FloatParameter& VolumeOf(SoundType type) const;
    void SetVolume(SoundType type, float value);

    Engine::Injected<IAudioManagerConfiguration> _config;
    Engine::Injected<IGameOptions> _gameOptions;
    // Null until `Initialize` finds it; `SetVolume` uses it unchecked.
    Engine::AudioMixer* _masterMixer = nullptr;
    // Has an entry for each sound type once `Initialize` succeeds.
    Base::OrderedMap<SoundType, SoundDBLimits> _soundDBLimits;
    // The handlers capture `this`, so the connections must not outlive the manager.
    Base::Connections _connections;
    bool _initialized = false;
    bool _started = false;
};

}  // namespace Code::Services
