/*
 * Keeps a bounded queue of death records and reports each insertion and eviction to the update
 * manager. RecordDeath reduces the live records to plain values for AddDeadCharacter, which
 * appends at the back and trims the front under the dead collection mutex.
 */
#include "shared/rules/state/dead_character_repository.h"

#include "shared/rules/room/mutex_manager.h"
#include "shared/rules/state/update_managers.h"

namespace Shared::Gameplay {

using namespace Data;

void IDeadCharacterRepository::RecordDeath(const LiveCharacterData& victim, const LiveCharacterData* killer,
                                           DeadReason reason) {
    // Without a killer both killer indexes are empty; a killer without a player, such as an
    // animal, fills only the character index.
    AddDeadCharacter(victim.CharacterIndex(), killer ? std::optional(killer->CharacterIndex()) : std::nullopt,
                     std::nullopt, killer ? killer->PlayerIndex() : std::nullopt, victim.PlayerIndex(),
                     victim.MaxHealth(), victim.Damage(), victim.BaseMaxHealth, victim.BaseDamage, reason);
}

DeadCharacterDataLight DeadCharacterRepository::AddDeadCharacter(
    int characterIndex, std::optional<int> killerCharacterIndex, std::optional<int> killerEquipmentIndex,
    std::optional<int> killerPlayerIndex, std::optional<int> playerIndex, int maxHealth, int damage, int baseMaxHealth,
    int baseDamage, DeadReason reason) {
    const std::scoped_lock lock(_mutexManager.GetDeadCollectionMutex());
    _deadCharacters.emplace_back(characterIndex, killerCharacterIndex, killerEquipmentIndex, killerPlayerIndex,
                                 playerIndex, maxHealth, damage, baseMaxHealth, baseDamage, reason);
    _updateManager.TrackInsert(_deadCharacters.back());
    // With 20 records held, the 21st makes this run once. The index of the oldest is read before
    // the pop destroys it.
    while (_deadCharacters.size() > MAX_DEAD_CHARACTERS) {
        _updateManager.TrackRemove(_deadCharacters.front().Index);
        _deadCharacters.pop_front();
    }
    // The copy is made before the lock is released.
    return _deadCharacters.back();
}

std::vector<DeadCharacterDataLight> DeadCharacterRepository::GetCharactersLightDataDead() const {
    const std::scoped_lock lock(_mutexManager.GetDeadCollectionMutex());
    return {_deadCharacters.begin(), _deadCharacters.end()};
}

}  // namespace Shared::Gameplay
