/*
 * Carries the player's volume options over to the audio mixer. `Initialize` finds the master
 * mixer, stores the decibel limits of each sound type and connects to the options; `Start` then
 * pushes the current values. Both routes end in `SetVolume`, which maps an option's value to
 * decibels and writes it to the parameter of that type. All types are written to the master mixer,
 * each under its own parameter name.
 */
#include "client/services/audio/audio_volume_manager.h"

#include <algorithm>
#include <cmath>

#include "client/services/options/game_options.h"
#include "engine/audio/audio_mixer.h"
#include "engine/engine.h"

namespace Code::Services {
namespace {

// Initialization and start walk this list, so a type missing here gets no limits, no connection
// and no starting level.
constexpr std::array kSoundTypes{SoundType::Master, SoundType::Music, SoundType::Effects, SoundType::UI};

// Must pair each type with the same option as `VolumeOf`. A type without a case falls through to
// the master volume in both.
std::string_view MixerParameterOf(SoundType type) {
    switch (type) {
        case SoundType::Effects:
            return AudioVolumeManager::EFFECTS_VOLUME;
        case SoundType::Music:
            return AudioVolumeManager::MUSIC_VOLUME;
        case SoundType::UI:
            return AudioVolumeManager::UI_VOLUME;
        default:
            return AudioVolumeManager::MASTER_VOLUME;
    }
}

Result LogAndFail(const std::string& message) {
    Base::Log::Error("[AudioVolumeManager] {}", message);
    return Result::Fail(message);
}

}  // namespace

void AudioMixerContainer::Describe(Engine::Schema<AudioMixerContainer>& schema) {
    schema.Field("type", &AudioMixerContainer::Type).Field("mixer", &AudioMixerContainer::Mixer);
}

void SoundDBLimits::Describe(Engine::Schema<SoundDBLimits>& schema) {
    schema.Field("type", &SoundDBLimits::Type)
        .Field("minDBValue", &SoundDBLimits::MinDBValue)
        .Field("maxDBValue", &SoundDBLimits::MaxDBValue);
}

void AudioManagerConfiguration::Describe(Engine::Schema<AudioManagerConfiguration>& schema) {
    schema.Field("_mixers", &AudioManagerConfiguration::_mixers)
        .Field("_soundDBLimits", &AudioManagerConfiguration::_soundDBLimits);
}

// The first master entry counts. If that entry has no mixer the result is null without an error
// line, which `Initialize` rejects as well.
Engine::AudioMixer* AudioManagerConfiguration::GetMasterMixer() const {
    const auto master = std::ranges::find(_mixers, SoundType::Master, &AudioMixerContainer::Type);
    if (master != _mixers.end()) return master->Mixer;
    Base::Log::Error("[AudioManagerConfiguration] Master mixer not found!");
    return nullptr;
}

// A type that is not configured gets the default range, -80 to 0 dB.
SoundDBLimits AudioManagerConfiguration::GetSoundLimits(SoundType type) const {
    const auto limits = std::ranges::find(_soundDBLimits, type, &SoundDBLimits::Type);
    return limits != _soundDBLimits.end() ? *limits : SoundDBLimits{.Type = type};
}

void AudioVolumeManager::Describe(Engine::Schema<AudioVolumeManager>& schema) {
    schema.Inject(&AudioVolumeManager::_config, &AudioVolumeManager::_gameOptions);
}

Base::Task<Result> AudioVolumeManager::Initialize() {
    if (!_config) co_return LogAndFail("No config!");
    // The mixer and the limits must be in place before a connection is made, because a change of
    // option calls `SetVolume`, which uses both. The early returns leave nothing connected.
    _masterMixer = _config->GetMasterMixer();
    if (!_masterMixer) co_return LogAndFail("Master mixer not found in config!");

    for (const SoundType type : kSoundTypes) {
        _soundDBLimits.Set(type, _config->GetSoundLimits(type));
        // `type` is captured by value, as the loop variable is gone when the handler runs.
        _connections += VolumeOf(type).ChangedEvent().Connect([this, type](float value) { SetVolume(type, value); });
    }
    _initialized = true;
    co_return Result::Success();
}

Base::Task<Result> AudioVolumeManager::Start() {
    // Scenes start the manager whatever became of its initialization, and must go on without it.
    if (!_initialized) co_return Result::Fail("Not initialized!");
    // Brings the mixer level with the options even if none of them has changed since the
    // connections were made.
    for (const SoundType type : kSoundTypes) SetVolume(type, VolumeOf(type).Value());
    _started = true;
    co_return Result::Success();
}

// Clears the flag alone. The connections from `Initialize` remain, so later changes of the options
// still reach the mixer.
Base::Task<Result> AudioVolumeManager::Stop() {
    _started = false;
    co_return Result::Success();
}

FloatParameter& AudioVolumeManager::VolumeOf(SoundType type) const {
    AudioOptions& options = _gameOptions->Audio();
    switch (type) {
        case SoundType::Effects:
            return options.EffectsVolume();
        case SoundType::Music:
            return options.MusicVolume();
        case SoundType::UI:
            return options.UiVolume();
        default:
            return options.MasterVolume();
    }
}

// Interpolates between the type's limits. With -40 and 0 dB, a value of 0.5 gives -20 dB; a value
// of 0 gives -40 dB, which is the bottom of the range and is sent as -80 dB instead. `At` relies
// on `Initialize` having stored limits for the type.
void AudioVolumeManager::SetVolume(SoundType type, float value) {
    const SoundDBLimits& limits = _soundDBLimits.At(type);
    const float decibels = Engine::Lerp(limits.MinDBValue, limits.MaxDBValue, value);
    const bool isSilent = std::abs(decibels - limits.MinDBValue) < FLOAT_COMPARISON_PRECISION;
    _masterMixer->SetFloat(MixerParameterOf(type), isSilent ? MIN_SOUND_VOLUME : decibels);
}

}  // namespace Code::Services
