/*
 * Declares the player's options, the configuration they start from and the class that joins the
 * two. Audio and sensitivity do not exist until initialisation clones them, whereas vibration is a
 * plain flag that can be read at once. Applied volumes reach the combined event; sensitivity has
 * only its own events, and setting vibration raises none.
 */
#pragma once

#include <optional>

#include "client/services/lifecycle/initializable.h"
#include "client/services/options/audio_options.h"

namespace Code::Services {

// Hands out const references, so the options in use have to be clones and a player's changes
// cannot alter the defaults.
class IGameOptionsConfiguration {
public:
    virtual ~IGameOptionsConfiguration() = default;

    virtual const AudioOptions& Audio() const = 0;
    virtual const FloatParameter& Sensitivity() const = 0;
};

/// The options' defaults and ranges.
class GameOptionsConfiguration final : public IGameOptionsConfiguration {
public:
    static void Describe(Engine::Schema<GameOptionsConfiguration>& schema);

    const AudioOptions& Audio() const override { return _audio; }
    const FloatParameter& Sensitivity() const override { return _sensitivity; }

private:
    AudioOptions _audio;
    FloatParameter _sensitivity;
};

/// The player's volumes, sensitivity and vibration switch. `Audio` and `Sensitivity` raise before `Initialize`.
class IGameOptions : public IInitializable {
public:
    virtual const Base::Signal<>& ChangesAppliedEvent() const = 0;
    virtual AudioOptions& Audio() = 0;
    virtual FloatParameter& Sensitivity() = 0;
    virtual bool Vibration() const = 0;
    virtual void SetVibration(bool on) = 0;
    /// Hands the values to the settings store, which writes them with its next save.
    virtual void Save() = 0;
    // Overwrites the current values, unsaved changes included, with the stored ones or the
    // defaults.
    virtual void LoadOptions() = 0;
};

class GameOptions final : public IGameOptions, public Base::TaskScope {
public:
    // These keys tie the code to what players have already stored: under a changed key the load
    // finds nothing and falls back to the default.
    static constexpr std::string_view VIBRATION_KEY = "vibration_settings";
    static constexpr std::string_view SENSITIVITY_KEY = "sensitivity_settings";

    static void Describe(Engine::Schema<GameOptions>& schema);

    Base::Task<bool> Initialize() override;
    // Applied volumes are no longer passed on after this, but the options keep their values and
    // can still be read and saved.
    void Flush() override { _audioApplied.Disconnect(); }

    const Base::Signal<>& ChangesAppliedEvent() const override { return _changesAppliedEvent; }
    AudioOptions& Audio() override { return Base::Required(_audio, "The audio options"); }
    FloatParameter& Sensitivity() override { return Base::Required(_sensitivity, "The sensitivity option"); }
    bool Vibration() const override { return _vibration; }
    void SetVibration(bool on) override { _vibration = on; }
    void Save() override;
    void LoadOptions() override;

private:
    Engine::Injected<IGameOptionsConfiguration> _config;
    Engine::Injected<Platform::ISettingsStore> _store;
    Base::Signal<> _changesAppliedEvent;
    std::unique_ptr<AudioOptions> _audio;
    std::optional<FloatParameter> _sensitivity;
    // Off until LoadOptions runs, which turns it on for a player with no stored choice.
    bool _vibration = false;
    // The link from the audio options' event to _changesAppliedEvent, made in Initialize and cut
    // in Flush.
    Base::Connection _audioApplied;
};

}  // namespace Code::Services
