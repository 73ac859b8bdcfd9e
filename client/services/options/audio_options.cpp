/*
 * Runs the four volumes as one group: saving, loading, resetting and returning to defaults all
 * loop over a single table that pairs each settings key with a reference to its volume. Initialize
 * links each volume's applied event to the group's own event.
 */
#include "client/services/options/audio_options.h"

#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {

void AudioOptions::Describe(Engine::Schema<AudioOptions>& schema) {
    schema.Field("_masterVolume", &AudioOptions::_masterVolume)
        .Field("_effectsVolume", &AudioOptions::_effectsVolume)
        .Field("_musicVolume", &AudioOptions::_musicVolume)
        .Field("_uiVolume", &AudioOptions::_uiVolume);
}

// The group's event and connections start empty, because the source's handlers hold the source's
// address and would raise its event. The copy needs its own call of Initialize.
AudioOptions::AudioOptions(const AudioOptions& other)
    : _masterVolume(other._masterVolume),
      _effectsVolume(other._effectsVolume),
      _musicVolume(other._musicVolume),
      _uiVolume(other._uiVolume) {}

void AudioOptions::Initialize() {
    for (const auto& [key, volume] : VolumesByKey()) {
        _connections += volume.AppliedEvent().Connect([this](float) { _changesAppliedEvent.Raise(); });
    }
}

void AudioOptions::Save(Platform::ISettingsStore& store) {
    // The pair is const, but its second member is a reference, so the volume itself can still be
    // changed.
    for (const auto& [key, volume] : VolumesByKey()) store.SetFloat(key, volume.Apply());
}

void AudioOptions::Load(const Platform::ISettingsStore& store) {
    for (const auto& [key, volume] : VolumesByKey()) {
        // A key that was never saved gives the default. After Initialize, one load raises the
        // group's event four times, once for each volume.
        volume.SetValue(store.GetFloat(key, volume.GetDefaultValue()), true);
    }
}

void AudioOptions::Reset() {
    for (const auto& [key, volume] : VolumesByKey()) volume.Reset();
}

void AudioOptions::ToDefault(bool apply) {
    for (const auto& [key, volume] : VolumesByKey()) volume.SetDefault(apply);
}

std::array<std::pair<std::string_view, FloatParameter&>, 4> AudioOptions::VolumesByKey() {
    return {{{MASTER_PREFS_KEY, _masterVolume},
             {EFFECTS_PREFS_KEY, _effectsVolume},
             {MUSIC_PREFS_KEY, _musicVolume},
             {UI_PREFS_KEY, _uiVolume}}};
}

}  // namespace Code::Services
