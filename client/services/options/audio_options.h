#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "client/services/options/game_option_parameter.h"

namespace Platform {
class ISettingsStore;
}

namespace Code::Services {

/// The four volumes, each from 0 to 1.
class AudioOptions {
public:
    static constexpr std::string_view MASTER_PREFS_KEY = "master_volume_opt";
    static constexpr std::string_view EFFECTS_PREFS_KEY = "effects_volume_opt";
    static constexpr std::string_view MUSIC_PREFS_KEY = "music_volume_opt";
    static constexpr std::string_view UI_PREFS_KEY = "ui_volume_opt";

    static void Describe(Engine::Schema<AudioOptions>& schema);

    AudioOptions() = default;
    /// A copy has the values and none of the subscribers.
    AudioOptions(const AudioOptions& other);
    std::unique_ptr<AudioOptions> Clone() const { return std::make_unique<AudioOptions>(*this); }

    /// Raised for every volume that is applied, from `Initialize` on.
    const Base::Signal<>& ChangesAppliedEvent() const { return _changesAppliedEvent; }

    FloatParameter& MasterVolume() { return _masterVolume; }
    FloatParameter& EffectsVolume() { return _effectsVolume; }
    FloatParameter& MusicVolume() { return _musicVolume; }
    FloatParameter& UiVolume() { return _uiVolume; }

    void Initialize();
    /// Applies each volume and hands it to the store.
    void Save(Platform::ISettingsStore& store);
    void Load(const Platform::ISettingsStore& store);
    void Reset();
    void ToDefault(bool apply);

private:
    std::array<std::pair<std::string_view, FloatParameter&>, 4> VolumesByKey();

    Base::Signal<> _changesAppliedEvent;
    FloatParameter _masterVolume;
    FloatParameter _effectsVolume;
    FloatParameter _musicVolume;
    FloatParameter _uiVolume;
    Base::Connections _connections;
};

}  // namespace Code::Services
