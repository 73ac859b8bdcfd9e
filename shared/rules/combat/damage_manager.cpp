/*
 * Takes health from characters and carries out what a death entails. ProcessDamage looks up both
 * sides, stores the new health and hands a deadly blow to ProcessKill. A target without a player
 * goes on to KillAnimal, which schedules a respawn; for a player's character the killer is
 * rewarded and the player marked dead. Both paths record the death before they remove the live
 * character.
 */
#include "shared/rules/combat/damage_manager.h"

#include <fmt/core.h>

#include "base/numeric.h"

namespace Shared::Gameplay {

using namespace Data;

namespace {

// An online battle can't be won without her.
bool IsImmortal(const LiveCharacterData& character) {
    // A queen that has a player index is not covered and dies like any other character.
    return !character.PlayerIndex() && character.Type() == CharacterType::Queen;
}

}  // namespace

void DamageManager::ProcessDamage(int targetCharacterIndex, int damage, DeadReason deadReason,
                                  std::optional<int> damagerCharacterIndex) {
    const CharacterPtr target = FindAlive(targetCharacterIndex);
    if (!target) return;
    const CharacterPtr damager = damagerCharacterIndex ? FindAlive(*damagerCharacterIndex) : nullptr;
    // A damager that was named but is missing or dead cancels the blow. Having no damager at all
    // is different: the damage goes through with a null killer.
    if (damagerCharacterIndex && !damager) return;

    // Health 30 less damage 50 gives -20, which counts as dead. Saturating keeps extreme values
    // from wrapping round into a positive health.
    const int health = Base::SaturatingSubtract(target->CurrentHealth(), damage);
    // Returns before the health is stored, so she keeps what she had: at 30, a blow of 50 leaves
    // her 30, while one of 20 leaves 10.
    if (health <= 0 && IsImmortal(*target)) return;
    _characters.SetCharacterHealth(targetCharacterIndex, health);
    if (health <= 0) ProcessKill(damager.get(), *target, deadReason);
}

void DamageManager::KillAnimal(const LiveCharacterData* killer, const LiveCharacterData& animal, DeadReason reason) {
    // Repeated here because KillAnimal is public and can be called without passing through
    // ProcessDamage.
    if (IsImmortal(animal)) return;
    _deadCharacters.RecordDeath(animal, killer, reason);
    _characters.Remove(animal.CharacterIndex());
    // `animal` is read again after its removal, so the caller must keep it valid for the whole
    // call.
    _respawner.ScheduleRespawn(animal.CharacterId());
}

void DamageManager::ProcessKill(const LiveCharacterData* character, const LiveCharacterData& targetCharacter,
                                DeadReason reason) {
    const std::optional<int> playerIndex = targetCharacter.PlayerIndex();
    if (!playerIndex) return KillAnimal(character, targetCharacter, reason);

    _deadCharacters.RecordDeath(targetCharacter, character, reason);
    if (character) {
        const int killerIndex = character->CharacterIndex();
        _characters.UpdateSkeletonsCountAndDamage(killerIndex, 1, _catalogue.SkeletonBonus(character->BaseDamage, 1));
        _experienceManager.AddExperience(killerIndex, _catalogue.Parameter(GlobalParameterNames::ExperiencePerKill));
    }
    _players.SetPlayerStatus(*playerIndex, ClientStatus::Dead);
    _characters.Remove(targetCharacter.CharacterIndex());
}

CharacterPtr DamageManager::FindAlive(int characterIndex) const {
    CharacterPtr character = _characters.GetCharacter(characterIndex);
    if (!character) _logger.Error(fmt::format("ProcessAttackEvent: can not find character {}", characterIndex));
    return character && character->IsAlive ? character : nullptr;
}

}  // namespace Shared::Gameplay
