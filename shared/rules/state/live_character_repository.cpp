/*
 * Keeps the room's live characters by index and reports changes to the update manager. The tracked
 * setters share one path: find the record, let OpenChange show its old state, write the new value,
 * then track it. Other setters write the record alone. A second map holds each player's current
 * character and shares the records of the first, so a removed character can still be reached
 * through its player.
 */
#include "shared/rules/state/live_character_repository.h"

#include <fmt/core.h>

#include "base/numeric.h"
#include "framework/logging/logger.h"
#include "shared/rules/room/mutex_manager.h"
#include "shared/rules/state/update_managers.h"

namespace Shared::Gameplay {

using namespace Data;

// Drawing the index, stamping it on the record and storing it under that key happen in one lock,
// so no two characters get the same index. Indexes are not reused: after adding 0 and removing it,
// the next character is 1.
int LiveCharacterRepository::AddCharacter(LiveCharacterData character, bool toTrackInsert) {
    const std::scoped_lock lock(_mutexManager.GetIndexMutex());
    const int index = _characterLastIndex++;
    character.SetCharacterIndex(index);
    // Has to come before the next line, which moves the character's contents away.
    if (toTrackInsert) _updateManager.TrackInsert(character);
    _characters.Add(index, std::make_shared<LiveCharacterData>(std::move(character)));
    return index;
}

std::vector<LiveCharacterDataLight> LiveCharacterRepository::GetCharactersLightDataLive() const {
    const std::scoped_lock lock(_mutexManager.GetCharacterCollectionMutex());
    std::vector<LiveCharacterDataLight> records;
    for (const CharacterPtr& character : GetCharacters()) {
        // A character can be marked as not alive while it is still in the map, so being listed is
        // not enough.
        if (character->IsAlive) records.push_back(character->GetLightData());
    }
    return records;
}

CharacterPtr LiveCharacterRepository::GetCharacter(int characterIndex) const {
    return _characters.Find(characterIndex);
}

void LiveCharacterRepository::UpdateCharacter(int characterIndex, TransformMap zararoTransforms) {
    // OpenChange passes null through, so the one check below covers a missing character. That case
    // is logged here and nothing is thrown.
    const Record character = OpenChange(_characters.Find(characterIndex));
    if (!character) return _logger.Error(fmt::format("Update character {} failed. No character found", characterIndex));
    character->ZararoTransforms = std::move(zararoTransforms);
}

void LiveCharacterRepository::SetCharacterIsLive(int characterIndex, bool isLive) {
    if (const Record character = FindOrLog(characterIndex, "SetCharacterIsLive")) character->IsAlive = isLive;
}

std::vector<CharacterPtr> LiveCharacterRepository::GetCharacters() const {
    return _characters.Snapshot();
}

CharacterPtr LiveCharacterRepository::GetCurrentCharacter(int playerIndex) const {
    return _currentCharacters.Find(playerIndex);
}

void LiveCharacterRepository::SetCurrentCharacter(int playerIndex, int characterIndex) {
    const Record character = _characters.Find(characterIndex);
    if (!character) {
        return _logger.Error(
            fmt::format("SetCurrentCharacter error: no character {} for player {}", characterIndex, playerIndex));
    }
    // The record itself is shared, not copied, so later changes of health or damage are seen
    // through both maps.
    _currentCharacters.Set(playerIndex, character);
}

void LiveCharacterRepository::SetCharacterHealth(int characterIndex, std::optional<int> currentHealth) {
    const Record character = OpenChange(FindOrLog(characterIndex, "SetCharacterHealth"));
    if (!character) return;
    // An empty health is written to the record as 0 but handed to the update manager as it came.
    // With 80, both setters receive 80.
    character->SetCurrentHealth(currentHealth.value_or(0));
    character->SetMaxHealth(currentHealth.value_or(0));
    _updateManager.TrackChangeHealth(characterIndex, currentHealth, character->MaxHealth());
}

void LiveCharacterRepository::ProcessClientUpdates(const std::vector<ClientCharacterUpdate>& updateList) {
    for (const ClientCharacterUpdate& update : updateList) {
        // No field of the record is written here: its present state is opened and the client's
        // values go to the update manager. If characters 4, 9 and 5 are sent and 9 is missing, 4
        // is already tracked and 5 is not reached.
        if (!OpenChange(_characters.Find(update.CharacterIndex))) {
            return _logger.Error(
                fmt::format("CharacterRepository.ProcessUpdates error: no character {} found", update.CharacterIndex));
        }
        _updateManager.TrackClientChange(update);
    }
}

void LiveCharacterRepository::SetCharacterTransform(const TransformData& transform) {
    const Record character = _characters.Find(transform.CharacterIndex);
    if (!character) {
        return _logger.Error(fmt::format("CharacterRepository.SetCharacterTransform error: no character {} found",
                                         transform.CharacterIndex));
    }
    // A plain write that does not involve the update manager. The transforms are copied, since the
    // argument is const.
    character->ZararoTransforms = transform.RidiverTransforms;
}

void LiveCharacterRepository::AddLootBox(int characterIndex, int /*lootBoxId*/) {
    // No field changes, as there is none to hold a loot box. What remains is the log entry for a
    // missing character and the opened change.
    OpenChange(FindOrLog(characterIndex, "AddLootBox"));
}

void LiveCharacterRepository::AddLootBoxes(int characterIndex, const LootBoxCounts& /*lootBoxList*/) {
    OpenChange(FindOrLog(characterIndex, "AddLootBoxes"));
}

void LiveCharacterRepository::SetDamage(int characterIndex, int newDamageValue) {
    const Record character = OpenChange(FindOrLog(characterIndex, "SetDamage"));
    if (!character) return;
    character->SetDamage(newDamageValue);
    _updateManager.TrackChangeDamage(characterIndex, newDamageValue);
}

void LiveCharacterRepository::UpdateSkeletonsCountAndDamage(int characterIndex, int /*skeletonsToAdd*/,
                                                            int damageToAdd) {
    if (const Record character = FindOrLog(characterIndex, "UpdateSkeletonsCountAndDamage")) {
        // The record is looked up only for its present damage; SetDamage finds it again, writes
        // the sum and tracks it. The sum stops at the int limit: 40 and 5 give 45, but 2147483647
        // and 5 stay at 2147483647.
        SetDamage(characterIndex, Base::SaturatingAdd(character->Damage(), damageToAdd));
    }
}

void LiveCharacterRepository::Remove(int characterIndex) {
    // An unknown index ends here, so no removal is tracked for a character that was not listed.
    // The player's current character is left as it is, which lets GetCurrentCharacter return it
    // after death.
    if (!FindOrLog(characterIndex, "Remove")) return;
    _updateManager.TrackRemove(characterIndex);
    _characters.Remove(characterIndex);
}

void LiveCharacterRepository::SetCharacterExperience(int characterIndex, int experience) {
    const Record character = OpenChange(FindOrLog(characterIndex, "SetCharacterExperience"));
    if (!character) return;
    character->SetExperience(experience);
    _updateManager.TrackChangeExperience(characterIndex, experience);
}

void LiveCharacterRepository::SetCharacterIsTired(int characterIndex, bool isTired) {
    // Silent: a character often dies before its tiredness wears off.
    const Record character = OpenChange(_characters.Find(characterIndex));
    if (!character) return;
    character->SetIsTired(isTired);
    _updateManager.TrackChangeIsTired(characterIndex, isTired);
}

void LiveCharacterRepository::SetCharacterOwningPlayerIndex(int characterIndex, std::optional<int> owningPlayerIndex) {
    const Record character = OpenChange(FindOrLog(characterIndex, "SetCharacterOwningPlayerIndex"));
    if (!character) return;
    // An empty optional takes the driver away, after which CharactersControlManager sees an animal
    // in need of one.
    character->SetOwningPlayerIndex(owningPlayerIndex);
    _updateManager.TrackChangeOwningPlayerIndex(characterIndex, owningPlayerIndex);
}

void LiveCharacterRepository::AddPoints(int characterIndex, int pointsToAdd) {
    const Record character = OpenChange(FindOrLog(characterIndex, "AddPoints"));
    if (!character) return;
    character->SetPoints(Base::SaturatingAdd(character->Points(), pointsToAdd));
    // The new total is tracked, not the amount added: 10 points and 5 more are reported as 15.
    _updateManager.TrackChangePoints(characterIndex, character->Points());
}

void LiveCharacterRepository::SetMaxHealth(int characterIndex, int newMaxHealth) {
    if (const Record character = FindOrLog(characterIndex, "SetMaxHealth")) character->SetMaxHealth(newMaxHealth);
}

LiveCharacterRepository::Record LiveCharacterRepository::FindOrLog(int characterIndex,
                                                                   std::string_view operation) const {
    // `operation` puts the caller's name in the log entry. Nothing is thrown, so each caller still
    // has to handle null.
    Record character = _characters.Find(characterIndex);
    if (!character) _logger.Error(fmt::format("{} error: can not get character {}", operation, characterIndex));
    return character;
}

LiveCharacterRepository::Record LiveCharacterRepository::OpenChange(Record character) {
    // Must run before the record is written: it gets the live record, and after the write the old
    // value would be gone.
    if (character) _updateManager.InitChange(*character);
    return character;
}

CharacterPtr RequireCharacter(const ILiveCharacterRepository& characters, int characterIndex) {
    // For callers that cannot go on without the character, where the setters above log and return.
    if (CharacterPtr character = characters.GetCharacter(characterIndex)) return character;
    throw Base::KeyNotFoundError(fmt::format("Can not find character {}", characterIndex));
}

}  // namespace Shared::Gameplay
