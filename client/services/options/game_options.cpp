/*
 * Builds the player's own options from the configured ones and moves them to and from the settings
 * store. Initialize clones first and loads afterwards, so the configuration keeps its defaults and
 * loading has objects to fill.
 */
#include "client/services/options/game_options.h"

#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {

void GameOptionsConfiguration::Describe(Engine::Schema<GameOptionsConfiguration>& schema) {
    schema.Field("_audio", &GameOptionsConfiguration::_audio)
        .Field("_sensitivity", &GameOptionsConfiguration::_sensitivity);
}

void GameOptions::Describe(Engine::Schema<GameOptions>& schema) {
    schema.Inject(&GameOptions::_config, &GameOptions::_store);
}

Base::Task<bool> GameOptions::Initialize() {
    _audio = _config->Audio().Clone();
    _audio->Initialize();
    // Connected before the load, so the volumes applied by it already reach this object's
    // subscribers.
    _audioApplied = _audio->ChangesAppliedEvent().Connect([this] { _changesAppliedEvent.Raise(); });
    _sensitivity.emplace(_config->Sensitivity().Clone());
    LoadOptions();
    co_return true;
}

void GameOptions::Save() {
    Audio().Save(*_store);
    _store->SetInt(VIBRATION_KEY, _vibration ? 1 : 0);
    _store->SetFloat(SENSITIVITY_KEY, Sensitivity().Value());
}

void GameOptions::LoadOptions() {
    Audio().Load(*_store);
    // Vibration is on if it was never saved, and off for a stored number other than 1.
    _vibration = _store->GetInt(VIBRATION_KEY, 1) == 1;
    Sensitivity().SetValue(_store->GetFloat(SENSITIVITY_KEY, Sensitivity().GetDefaultValue()), true);
}

}  // namespace Code::Services
