/*
 * Compares the character's health with that of the previous call and plays particles and a sound
 * on a drop. Nothing here polls, so a change after activation shows only once Refresh is called.
 */
#include "client/battle/presentation/hp_controller.h"

#include "client/battle/character/character.h"
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/effects/sound_invoker.h"
#include "client/battle/health/health_manager.h"
#include "engine/engine.h"

namespace Code::Battle {

void HpController::Describe(Engine::Schema<HpController>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("_takeDamageSound", &HpController::_takeDamageSound)
        .Inject(&HpController::_healthManager, &HpController::_particlesInvoker, &HpController::_soundInvoker);
}

void HpController::Refresh() {
    const float health = _healthManager->TryGetOrAdd(GetCharacter().CharacterIndex()).CurrentHealth;
    // The first call only records. A rise is silent but moves the mark: after 60 to 80, a fall to
    // 70 plays the effects.
    if (_lastHpValue && health < *_lastHpValue) {
        _particlesInvoker->Play(ParticleIds::kDamage, GetNode().Position());
        _soundInvoker->Play(_takeDamageSound, GetNode().Position());
    }
    _lastHpValue = health;
}

void HpController::OnActivate() {
    // Otherwise a lower health than in an earlier activation would pass for a fresh hit.
    _lastHpValue.reset();
    Refresh();
}

}  // namespace Code::Battle
