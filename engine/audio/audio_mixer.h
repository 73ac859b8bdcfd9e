#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/audio/sound_device.h"
#include "engine/scene/world.h"

namespace Engine {

enum class AudioGroup { Master, Effects, Music, Ui };

/// The levels of the sound groups, each of which also passes through Master: `GetWorld().System<AudioMixer>()`.
/// Its parameters are "MasterVolume", "EffectsVolume", "MusicVolume" and "UiVolume", in decibels.
class AudioMixer final : public ISystem {
public:
    /// At this level and below, a group is mute.
    static constexpr float kSilence = -80;

    /// False for an unknown parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// What a group's sounds are multiplied by.
    float Gain(AudioGroup group) const;

    /// The world is silent until its host gives it a device, before anything plays.
    void SetDevice(std::unique_ptr<ISoundDevice> device) { _device = std::move(device); }
    ISoundDevice* Device() const { return _device.get(); }
    ISoundDevice::VoiceId NewVoice() { return ++_lastVoice; }

private:
    std::array<float, 4> _decibels{};
    std::unique_ptr<ISoundDevice> _device;
    ISoundDevice::VoiceId _lastVoice = 0;
};

/// In data, "Master" for the world's mixer, or null.
template <>
struct DataTraits<AudioMixer*> {
    static void Read(const DataReader& reader, AudioMixer*& mixer);
};

}  // namespace Engine
