#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/services/panels/custom_panel_base.h"

namespace Engine {
class Button;
class Slider;
class Text;
class TextInput;
class Toggle;
}  // namespace Engine
namespace Platform {
class IApplication;
}
namespace Shared::Data {
enum class ChangeNameResult : std::uint8_t;
}
namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {

class IAnalyticsService;
class IGameOptions;
class IProjectStatsProvider;
class IRateUsService;
class IStoreReviewFlow;

/// Changes the volumes, vibration and nickname live. Closing it saves them, and reports what has changed.
class SettingsPanel : public CustomPanelBase {
public:
    static void Describe(Engine::Schema<SettingsPanel>& schema);

    Base::Task<> OnRateUsButton();
    void OnSoundChanged(float value);
    void OnMusicChanged(float value);
    void OnVibrationChanged(bool on);
    void OnSensitivityChanged(float value);
    /// Mutes, or returns to the volume from before the last muting.
    void SwitchMusic() { Switch(*_musicSlider, _musicValueBeforeOff); }
    void SwitchSound() { Switch(*_soundSlider, _soundValueBeforeOff); }
    void OnCloseButton() { Close(); }
    void OnRenameButton();
    void OnNameFieldChanged(const std::string& text);

protected:
    /// At the end of the panel's creation.
    virtual void OnAwake() {}
    /// At the end of its destruction.
    virtual void AfterDestroy() {}
    void OnOpen() override;
    void OnClose() override;

private:
    void OnCreate() final;
    void OnDestroy() final;

    /// Starts tracking what this visit changes.
    void ResetAnalytic();
    /// Shows why a name can't be taken, and lets the rename button be pressed only when it can.
    void CheckResult(Shared::Data::ChangeNameResult result);
    /// Takes `nickname` when the naming rules allow it and the last rename is long enough ago.
    void ChangeNickname(const std::string& nickname);
    void Switch(Engine::Slider& slider, float& valueBeforeOff);
    void ShowWarning(const std::string& text) const;
    std::string Nickname() const;
    float SoundVolume() const;
    float MusicVolume() const;
    void SendAnalytic() const;

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _rateUsButton;
    /// Opened when the store's review dialog can't be.
    std::string _urlStorePage;
    Engine::Ref<Engine::Toggle> _vibrationToggle;
    Engine::Ref<Engine::Node> _vibrationIconOn;
    Engine::Ref<Engine::Node> _vibrationIconOff;
    Engine::Ref<Engine::Slider> _soundSlider;
    Engine::Ref<Engine::Node> _soundIconOn;
    Engine::Ref<Engine::Node> _soundIconOff;
    Engine::Ref<Engine::Slider> _musicSlider;
    Engine::Ref<Engine::Node> _musicIconOn;
    Engine::Ref<Engine::Node> _musicIconOff;
    Engine::Ref<Engine::Text> _nicknameText;
    Engine::Ref<Engine::TextInput> _nameField;
    Engine::Ref<Engine::Button> _renameButton;
    Engine::Ref<Engine::Text> _warningText;
    /// Seconds between two renames.
    float _delayForChangeNickname = 0;
    std::string _duplicateNameMessage;
    std::string _tooShortMessage;
    std::string _tooLongMessage;
    std::string _illegalCharactersMessage;
    std::string _delayMessage;

    Engine::Injected<IGameOptions> _gameOptions;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<IAnalyticsService> _analyticsService;
    Engine::Injected<IProjectStatsProvider> _projectStatsProvider;
    Engine::Injected<IRateUsService> _rateUsService;
    Engine::Injected<IStoreReviewFlow> _reviewFlow;
    Engine::Injected<Platform::IApplication> _application;

    float _soundValueBeforeOff = 0;
    float _musicValueBeforeOff = 0;
    /// Engine time of the last rename; none before the first.
    std::optional<float> _lastChangeNicknameTime;
    // How things stood at the opening, and what the player has done since: what a visit reports.
    bool _hasChanges = false;
    std::string _oldName;
    float _oldSoundVolume = 0;
    float _oldMusicVolume = 0;
    bool _rateButtonPressed = false;
    /// The panel has no support button, so this stays false.
    bool _supportButtonPressed = false;
    Base::Connections _controls;
};

}  // namespace Code::Services
