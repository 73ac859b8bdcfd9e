/*
 * Turns a game event or a vibration type into a call on the device's vibrator. An event is looked
 * up in the configuration's map to get its type, and the type selects either a configured duration
 * or the combo pattern. The player's option is read at each vibration, so a change takes effect
 * with the next one.
 */
#include "client/services/audio/vibration_service.h"

#include "client/services/options/game_options.h"
#include "engine/engine.h"
#include "platform/kits/vibrator.h"

namespace Code::Services {

void VibrationConfig::Describe(Engine::Schema<VibrationConfig>& schema) {
    schema.Field("_lightForce", &VibrationConfig::_lightForce)
        .Field("_mediumForce", &VibrationConfig::_mediumForce)
        .Field("_heavyForce", &VibrationConfig::_heavyForce)
        .Field("_meleeAttack", &VibrationConfig::_meleeAttack)
        .Field("_rangeAttack", &VibrationConfig::_rangeAttack)
        .Field("_takeDamage", &VibrationConfig::_takeDamage)
        .Field("_death", &VibrationConfig::_death)
        .Field("_explosion", &VibrationConfig::_explosion);
}

// Copies the fields into the map, so it must run after they have their values, and again if they
// change.
void VibrationConfig::Initialize() {
    _typeByEvent = {{VibrationEvent::MeleeAttack, _meleeAttack},
                    {VibrationEvent::RangeAttack, _rangeAttack},
                    {VibrationEvent::TakeDamage, _takeDamage},
                    {VibrationEvent::Death, _death},
                    {VibrationEvent::Explosion, _explosion}};
}

void VibrationService::Describe(Engine::Schema<VibrationService>& schema) {
    schema.Inject(&VibrationService::_gameOptions, &VibrationService::_config, &VibrationService::_vibrator);
}

void VibrationService::Invoke(VibrationEvent event) {
    // An event that is not in the map does nothing, which is the case for all of them before the
    // configuration's `Initialize`.
    if (const VibrationType* type = _config->TypeByEvent().Find(event)) Invoke(*type);
}

void VibrationService::Invoke(VibrationType type) {
    switch (type) {
        case VibrationType::Light:
            return InvokeLight();
        case VibrationType::Medium:
            return InvokeMedium();
        case VibrationType::Heavy:
            return InvokeHeavy();
        case VibrationType::Combo:
            return InvokeCombo();
        case VibrationType::None:
            return;
    }
}

void VibrationService::InvokeCombo() {
    // A pattern does not pass through `InvokeAndroidCustom`, so the option has to be checked here
    // as well.
    if (_gameOptions->Vibration()) _vibrator->VibratePattern();
}

void VibrationService::InvokeAndroidCustom(int force) {
    if (_gameOptions->Vibration()) _vibrator->Vibrate(force);
}

}  // namespace Code::Services
