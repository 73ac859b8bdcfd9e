/*
 * Runs the settings screen: sliders and a toggle that change the game's options, a form for
 * renaming the player, and a rate button. Creating the panel copies the options into the controls
 * and then connects the handlers; opening it records the name and volumes as they stand. The
 * option handlers take effect at once and note that something changed. Closing saves the options
 * and, if a change was noted, reports the differences to analytics. A rename does not wait for
 * closing: it is checked while typing and again on the button, limited by a delay, and saved to
 * the profile on the spot.
 */
#include "client/services/options/settings_panel.h"

#include "base/numeric.h"
#include "client/network/backend/player_storage.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/options/game_options.h"
#include "client/services/social/rate_us_service.h"
#include "client/services/social/store_review_flow.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "platform/application/application.h"
#include "shared/model/profile/name_helpers.h"

namespace Code::Services {
namespace {

using Shared::Data::ChangeNameResult;
using Shared::Data::NameHelpers::GetChangeNameResult;

/// Off at exactly 0, on at anything else.
void SwitchIcon(float value, Engine::Node& on, Engine::Node& off) {
    if (value == 0) {
        on.SetActive(false);
        off.SetActive(true);
    } else if (!on.ActiveSelf()) {
        // Reached only when the on icon is hidden, so dragging a slider from 0.4 to 0.5 leaves
        // both nodes alone. If the on icon is showing, the off icon is taken to be hidden already.
        on.SetActive(true);
        off.SetActive(false);
    }
}

// Lets the vibration toggle share SwitchIcon with the volume sliders.
float AsValue(bool on) {
    return on ? 1.0f : 0.0f;
}

// The change in percentage points of the full range, not relative to the old volume: from 0.5 to
// 0.25 gives -25, where the minus means quieter.
int PercentBetween(float before, float after) {
    return Base::Truncate((after - before) * 100);
}

}  // namespace

void SettingsPanel::Describe(Engine::Schema<SettingsPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_closeButton", &SettingsPanel::_closeButton)
        .Field("_rateUsButton", &SettingsPanel::_rateUsButton)
        .Field("_urlStorePage", &SettingsPanel::_urlStorePage)
        .Field("_vibrationToggle", &SettingsPanel::_vibrationToggle)
        .Field("_vibrationIconOn", &SettingsPanel::_vibrationIconOn)
        .Field("_vibrationIconOff", &SettingsPanel::_vibrationIconOff)
        .Field("_soundSlider", &SettingsPanel::_soundSlider)
        .Field("_soundIconOn", &SettingsPanel::_soundIconOn)
        .Field("_soundIconOff", &SettingsPanel::_soundIconOff)
        .Field("_musicSlider", &SettingsPanel::_musicSlider)
        .Field("_musicIconOn", &SettingsPanel::_musicIconOn)
        .Field("_musicIconOff", &SettingsPanel::_musicIconOff)
        .Field("_nicknameText", &SettingsPanel::_nicknameText)
        .Field("_nameField", &SettingsPanel::_nameField)
        .Field("_renameButton", &SettingsPanel::_renameButton)
        .Field("_warningText", &SettingsPanel::_warningText)
        .Field("_delayForChangeNickname", &SettingsPanel::_delayForChangeNickname)
        .Field("_duplicateNameMessage", &SettingsPanel::_duplicateNameMessage)
        .Field("_tooShortMessage", &SettingsPanel::_tooShortMessage)
        .Field("_tooLongMessage", &SettingsPanel::_tooLongMessage)
        .Field("_illegalCharactersMessage", &SettingsPanel::_illegalCharactersMessage)
        .Field("_delayMessage", &SettingsPanel::_delayMessage);
    // OnCreate connects none of these three; they are made known to the schema by name instead.
    schema.Method("OnSensitivityChanged", &SettingsPanel::OnSensitivityChanged)
        .Method("SwitchSound", &SettingsPanel::SwitchSound)
        .Method("SwitchMusic", &SettingsPanel::SwitchMusic);
    schema.Inject(&SettingsPanel::_gameOptions, &SettingsPanel::_playerStorage, &SettingsPanel::_analyticsService,
                  &SettingsPanel::_projectStatsProvider, &SettingsPanel::_rateUsService, &SettingsPanel::_reviewFlow,
                  &SettingsPanel::_application);
}

void SettingsPanel::OnCreate() {
    _rateUsButton->GetNode().SetActive(true);
    _controls += _rateUsButton->OnClick().Connect([this] { OnRateUsButton(); });

    // No listener hears these, so the icons are set here: else they would show the template's state.
    _soundSlider->SetValue(SoundVolume());
    _musicSlider->SetValue(MusicVolume());
    _vibrationToggle->SetIsOn(_gameOptions->Vibration());
    // The field stops where the name would be too long, so that the warning is for what was pasted in code alone.
    _nameField->SetMaxLength(Shared::Data::NameHelpers::NameLengthMax);
    SwitchIcon(SoundVolume(), *_soundIconOn, *_soundIconOff);
    SwitchIcon(MusicVolume(), *_musicIconOn, *_musicIconOff);
    SwitchIcon(AsValue(_gameOptions->Vibration()), *_vibrationIconOn, *_vibrationIconOff);

    // Connected only now, or filling in the controls above would run the handlers as if the player
    // had moved them.
    _controls += _soundSlider->OnValueChanged().Connect([this](float value) { OnSoundChanged(value); });
    _controls += _musicSlider->OnValueChanged().Connect([this](float value) { OnMusicChanged(value); });
    _controls += _vibrationToggle->OnValueChanged().Connect([this](bool on) { OnVibrationChanged(on); });
    _controls += _closeButton->OnClick().Connect([this] { OnCloseButton(); });
    _controls += _renameButton->OnClick().Connect([this] { OnRenameButton(); });
    _controls += _nameField->OnValueChanged().Connect([this](const std::string& text) { OnNameFieldChanged(text); });
    OnAwake();
}

// A panel that was closed has already saved in OnClose. If it is still open, the options are saved
// here but no analytics report is sent.
void SettingsPanel::OnDestroy() {
    // Leaving a battle, or the game, ends the scene without closing the panel.
    if (IsOpened()) _gameOptions->Save();
    _controls.Clear();
    AfterDestroy();
}

void SettingsPanel::OnOpen() {
    _renameButton->SetInteractable(false);
    _nameField->SetText("");
    _nicknameText->SetText(Nickname());
    ResetAnalytic();
}

// Starts a new comparison for each opening. SendAnalytic measures against these old values, so two
// visits to the panel are reported separately.
void SettingsPanel::ResetAnalytic() {
    _hasChanges = false;
    _oldName = Nickname();
    _oldSoundVolume = SoundVolume();
    _oldMusicVolume = MusicVolume();
    _rateButtonPressed = false;
    _supportButtonPressed = false;
}

void SettingsPanel::OnClose() {
    _gameOptions->Save();
    // The flag says that something was touched, not that it ended up different: a volume moved
    // from 0.5 to 0.8 and back is still reported, with a difference of 0.
    if (_hasChanges) SendAnalytic();
}

void SettingsPanel::OnSoundChanged(float value) {
    _hasChanges = true;
    // Applied at every step of the slider, so there is no pending value: a Reset of this volume
    // would find nothing to take back.
    _gameOptions->Audio().EffectsVolume().SetValue(value, /*apply=*/true);
    SwitchIcon(value, *_soundIconOn, *_soundIconOff);
}

void SettingsPanel::OnMusicChanged(float value) {
    _hasChanges = true;
    _gameOptions->Audio().MusicVolume().SetValue(value, /*apply=*/true);
    SwitchIcon(value, *_musicIconOn, *_musicIconOff);
}

void SettingsPanel::OnVibrationChanged(bool on) {
    _hasChanges = true;
    // Changes the value in memory only; the store gets it when the panel closes or is destroyed.
    _gameOptions->SetVibration(on);
    SwitchIcon(AsValue(on), *_vibrationIconOn, *_vibrationIconOff);
}

void SettingsPanel::OnSensitivityChanged(float value) {
    _hasChanges = true;
    _gameOptions->Sensitivity().SetValue(value, /*apply=*/true);
}

// Mutes a slider or brings back its last audible value. At 0.7 the first call remembers 0.7 and
// sets 0; the second finds 0 and sets 0.7 again. Only the slider is set here: the volume and the
// icon follow through the handler connected to the slider's value.
void SettingsPanel::Switch(Engine::Slider& slider, float& valueBeforeOff) {
    _hasChanges = true;
    const bool isAudible = slider.Value() > 0;
    // Remembered only while audible, or a call at 0 would overwrite the value to return to.
    if (isAudible) valueBeforeOff = slider.Value();
    slider.SetValue(isAudible ? 0 : valueBeforeOff);
}

void SettingsPanel::OnNameFieldChanged(const std::string& text) {
    CheckResult(GetChangeNameResult(text));
}

void SettingsPanel::CheckResult(ChangeNameResult result) {
    _renameButton->SetInteractable(result == ChangeNameResult::Ok);
    switch (result) {
        case ChangeNameResult::Ok:
            break;
        case ChangeNameResult::DuplicateName:
            ShowWarning(_duplicateNameMessage);
            break;
        case ChangeNameResult::TooShort:
            ShowWarning(_tooShortMessage);
            break;
        case ChangeNameResult::TooLong:
            ShowWarning(_tooLongMessage);
            break;
        case ChangeNameResult::IllegalCharacters:
            ShowWarning(_illegalCharactersMessage);
            break;
    }
    // Stands after the switch so that it can hide a warning just shown there. An emptied field
    // shows no warning whatever the result, while the button above follows the result alone.
    if (result == ChangeNameResult::Ok || _nameField->GetText().empty()) _warningText->GetNode().SetActive(false);
}

void SettingsPanel::OnRenameButton() {
    ChangeNickname(_nameField->GetText());
}

void SettingsPanel::ChangeNickname(const std::string& nickname) {
    const float now = GetClock().Time();
    // There is no time before the first rename, so that one is not delayed. With a delay of 30, a
    // rename at 100 blocks others until 130, and one at exactly 130 passes.
    if (_lastChangeNicknameTime && now < *_lastChangeNicknameTime + _delayForChangeNickname) {
        ShowWarning(_delayMessage);
        return;
    }
    // Checked again here, so the rule holds even if the button's state does not match the text. It
    // returns without a warning, since CheckResult shows one as the text is edited.
    if (GetChangeNameResult(nickname) != ChangeNameResult::Ok) return;

    // Raises if there is no profile, before anything is saved or shown as renamed.
    Base::Required(_playerStorage->Get(), "The player's profile").NickName = nickname;
    // Nothing else writes the profile: a rename that waited for another save would be gone at the next start.
    _playerStorage->Save();
    // Noted only after the save call has returned, so an attempt that is refused or raises does
    // not start the delay.
    _lastChangeNicknameTime = now;
    _nicknameText->SetText(nickname);
    _nameField->SetText("");
    _renameButton->SetInteractable(false);
    _hasChanges = true;
}

void SettingsPanel::ShowWarning(const std::string& text) const {
    _warningText->SetText(text);
    _warningText->GetNode().SetActive(true);
}

Base::Task<> SettingsPanel::OnRateUsButton() {
    _projectStatsProvider->SetRateUsReason("called_manually");
    // The store page is the fallback. If the review flow opens, the method ends here, and neither
    // the panel's flags nor the result and report below are touched.
    if (co_await _reviewFlow->TryOpen()) co_return;

    _hasChanges = true;
    _rateButtonPressed = true;
    _projectStatsProvider->SetRateUsResult(1);
    _rateUsService->SendAnalytic();
    _application->OpenUrl(_urlStorePage);
}

// Empty without a profile, so the panel can still open and compare names; only ChangeNickname
// insists on having one.
std::string SettingsPanel::Nickname() const {
    const auto player = _playerStorage->Get();
    return player ? player->NickName : std::string();
}

float SettingsPanel::SoundVolume() const {
    // The parameter converts itself to its current value here, as it does for the music volume
    // below.
    return _gameOptions->Audio().EffectsVolume();
}

float SettingsPanel::MusicVolume() const {
    return _gameOptions->Audio().MusicVolume();
}

// Compares the present state with what ResetAnalytic recorded. A new name and a sound volume
// raised from 0.5 to 0.75 give "name" 1, "sound" 25 and "sound_off" 0. Because the old values are
// read here, this has to run before the next ResetAnalytic.
void SettingsPanel::SendAnalytic() const {
    const EventParameters parameters{
        {"name", int{Nickname() != _oldName}},         {"sound", PercentBetween(_oldSoundVolume, SoundVolume())},
        {"sound_off", int{SoundVolume() == 0}},        {"music", PercentBetween(_oldMusicVolume, MusicVolume())},
        {"music_off", int{MusicVolume() == 0}},        {"rate_button", int{_rateButtonPressed}},
        {"support_button", int{_supportButtonPressed}}};
    _analyticsService->ReportEvent(AnalyticsEvents::SETTINGS_CHANGE, parameters, /*sendDefaultParameters=*/true,
                                   /*sendBuffer=*/false);
}

}  // namespace Code::Services
