/*
 * Keeps the groups' levels in decibels and turns them into factors. A parameter's place in the
 * name table is also its place among the levels and its group's number, so these orders must
 * agree.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// In the order of AudioGroup.
constexpr std::array<std::string_view, 4> kParameters{"MasterVolume", "EffectsVolume", "MusicVolume", "UiVolume"};

// An unknown name gives 4, one past the last level, which the callers test for.
std::size_t IndexOf(std::string_view parameter) {
    return static_cast<std::size_t>(std::ranges::find(kParameters, parameter) - kParameters.begin());
}

float ToGain(float decibels) {
    // -20 dB gives 0.1. The cut makes mute exactly 0, where -80 dB would still give 0.0001.
    return decibels > AudioMixer::kSilence ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const std::size_t index = IndexOf(parameter);
    if (index == _decibels.size()) return false;
    _decibels[index] = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const std::size_t index = IndexOf(parameter);
    return index < _decibels.size() ? std::optional(_decibels[index]) : std::nullopt;
}

float AudioMixer::Gain(AudioGroup group) const {
    const float master = ToGain(_decibels.front());
    // Master is returned by itself, or its level would count twice.
    return group == AudioGroup::Master ? master : master * ToGain(_decibels.at(static_cast<std::size_t>(group)));
}

void DataTraits<AudioMixer*>::Read(const DataReader& reader, AudioMixer*& mixer) {
    if (!reader.IsNull() && reader.Text() != "Master") reader.Fail("the only mixer is \"Master\"");
    mixer = reader.IsNull() ? nullptr : &reader.Assets().GetWorld().System<AudioMixer>();
}

}  // namespace Engine
