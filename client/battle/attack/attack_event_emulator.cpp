/*
 * Stands in for the room's side of an attack: it starts the attack through the handler, waits, and
 * ends it with the same pair of indices. The attacker's tired state runs on a timer of its own
 * beside it.
 */
#include "client/battle/attack/attack_event_emulator.h"

#include "base/time_source.h"
#include "client/battle/game_loop/attack_handler.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/spawning/character_manager.h"
#include "engine/engine.h"

namespace Code::Battle {
namespace {

constexpr std::chrono::milliseconds kAttackTime{3000};
// Counted from the start of the attack, like kAttackTime, so the character stays tired for 4000 -
// 3000 = 1000 ms after the end.
constexpr std::chrono::milliseconds kTiredTime{4000};

void SetTired(const Character& character, bool tired) {
    if (character.CheckCharacterComponent(CharacterComponentType::STarget)) {
        STargetComponent::Of(character).SetTired(tired);
    }
}

}  // namespace

void AttackEventEmulator::Describe(Engine::Schema<AttackEventEmulator>& schema) {
    schema.Inject(&AttackEventEmulator::_attackHandler, &AttackEventEmulator::_characterManager);
}

Base::Task<> AttackEventEmulator::Emulate(Shared::Data::AttackEvent attackEvent) {
    // Not awaited, so both delays run side by side and do not add up to 7 seconds.
    RunTired(attackEvent.CharacterIndex);
    _attackHandler->AttackProcess(attackEvent);
    co_await Base::Time::Delay(kAttackTime);
    _attackHandler->OnEndAttack({attackEvent.CharacterIndex, attackEvent.TargetCharacterIndex});
}

Base::Task<> AttackEventEmulator::RunTired(int characterIndex) {
    const Engine::Ref<Character> character = _characterManager->TryGetCharacterByIndex(characterIndex);
    if (!character) co_return;

    SetTired(*character, true);
    co_await Base::Time::Delay(kTiredTime);
    // Checked again, since the character may have gone during the delay.
    if (character) SetTired(*character, false);
}

}  // namespace Code::Battle
