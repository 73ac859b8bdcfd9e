/*
 * Turns catalogue entries into live characters. Each spawn first stores a record with the
 * catalogue's stats and gets its index, then places that index on the map with a health value and
 * marks it live. A player's character is also linked to its player and gets the player's boosters.
 * Placing has to come before the boosters, because it sets the health and would wipe out what a
 * health booster added.
 */
#include "shared/rules/state/runtime_collections_manager.h"

#include <fmt/core.h>

#include "base/numeric.h"

namespace Shared::Gameplay {

using namespace Data;

namespace {

/// Whatever the catalogue says.
constexpr int kAnimalHealth = 100;

}  // namespace

// An id that the catalogue lacks throws and ends the walk, with the earlier entries already
// spawned.
void RuntimeCollectionsManager::SpawnAllAiCharacters() {
    const auto storage = _catalogue.Storage();
    for (const CharacterOnMap& entry : storage->CharactersOnMap)
        SpawnCharacter(entry.CharacterId, entry.PositionX, entry.PositionZ);
}

// An animal has no player and starts on the ground plane with Y and rotation 0. `Place` replaces
// the health taken from the catalogue: a kind with 250 starts at 100.
int RuntimeCollectionsManager::SpawnCharacter(int characterId, float positionX, float positionZ) {
    const int index = CreateCharacterData(std::nullopt, characterId, /*toTrackInsert=*/true);
    Place(index, {Position(positionX, 0, positionZ), 0}, kAnimalHealth);
    return index;
}

SpawnResult RuntimeCollectionsManager::UpdateCollectionsOnSpawn(int playerIndex, const Position& position,
                                                                int rotationYEuler, int playerCharacterId) {
    const PlayerPtr player = _players.GetPlayer(playerIndex);
    if (!player)
        throw Base::KeyNotFoundError(fmt::format("SpawnPlayerOnPreset error: player {} was not found", playerIndex));

    const int index = CreateCharacterData(playerIndex, playerCharacterId, /*toTrackInsert=*/false);
    _characters.SetCurrentCharacter(playerIndex, index);

    // Covers just the lookup and is released before the character's own lock is taken, so this
    // method never holds both. The shared pointer keeps the record alive in between.
    std::unique_lock collectionLock(_mutexManager.GetCharacterCollectionMutex());
    const CharacterPtr character = _characters.GetCharacter(index);
    if (!character)
        throw Base::KeyNotFoundError(
            "SpawnPlayerOnPreset error: can not get new character data from _characters collection");
    collectionLock.unlock();

    // Held until the return, so the light data is also taken under it, after placement and
    // boosters.
    const std::scoped_lock lock(_mutexManager.GetCharacterMutex(index));
    Place(index, {position, rotationYEuler}, character->MaxHealth());
    ApplyBoosters(player->BoosterList, *character);
    // The link is kept on both sides: the character repository was told the player's current
    // character above, and here the player learns its character's index.
    _players.SetCharacterIndex(playerIndex, index);
    return SpawnResult(character->GetLightData());
}

// Throws on an unknown kind before anything is stored. The base values keep the catalogue's
// numbers apart from the current ones, so that bonuses can be worked out from them later.
int RuntimeCollectionsManager::CreateCharacterData(std::optional<int> playerIndex, int characterId,
                                                   bool toTrackInsert) {
    const auto kind = _catalogue.Storage()->Characters[characterId];
    if (!kind)
        throw Base::KeyNotFoundError(
            fmt::format("CreateCharacterData: Can not find character {} in storage", characterId));

    LiveCharacterData character;
    character.SetPlayerIndex(playerIndex);
    character.SetCharacterId(characterId);
    character.SetType(kind->Type);
    character.SetCurrentHealth(kind->Health);
    character.SetMaxHealth(kind->Health);
    character.SetDamage(kind->Damage);
    character.BaseMaxHealth = kind->Health;
    character.BaseDamage = kind->Damage;
    character.IsAlive = true;
    return _characters.AddCharacter(std::move(character), toTrackInsert);
}

// An unknown id is logged and skipped, and the rest still apply, while an unknown type throws and
// stops the loop. An id listed twice is applied twice.
void RuntimeCollectionsManager::ApplyBoosters(const std::vector<int>& boosterList, const LiveCharacterData& character) {
    for (const int boosterId : boosterList) {
        if (const auto booster = _catalogue.Storage()->Boosters[boosterId]) {
            ApplyBooster(*booster, character);
        } else {
            _logger.Error(fmt::format("No booster {} ins storage", boosterId));
        }
    }
}

void RuntimeCollectionsManager::Place(int characterIndex, const ZararoTransformData& transform, int health) {
    _characters.UpdateCharacter(characterIndex, {{ZararoType::Captain, transform}});
    _characters.SetCharacterHealth(characterIndex, health);
    _characters.SetCharacterIsLive(characterIndex, true);
}

void RuntimeCollectionsManager::ApplyBooster(const Booster& booster, const LiveCharacterData& character) {
    // The client applies speed.
    if (booster.Type == BoosterType::Speed) return;
    // Checked before `Value1`, so an unknown type throws even when it has no value.
    if (booster.Type != BoosterType::Health && booster.Type != BoosterType::Skeleton) {
        throw Base::ArgumentOutOfRangeError(fmt::format("Booster {} is of an unknown type", booster.Id));
    }
    // Tests for presence, not for zero: a `Value1` of 0 goes on.
    if (!booster.Value1) return _logger.Error(fmt::format("Value1 is not set for booster {}", booster.Id));

    const int index = character.CharacterIndex();
    const int amount = *booster.Value1;
    if (booster.Type == BoosterType::Health) {
        // With a current health of 100 and an amount of 25 this sets 125. The sum isn't capped at
        // the maximum health here, and saturates instead of overflowing.
        _characters.SetCharacterHealth(index, Base::SaturatingAdd(character.CurrentHealth(), amount));
    } else {
        // The bonus comes from `BaseDamage`, not the current damage, so it doesn't compound with
        // an earlier one.
        _characters.UpdateSkeletonsCountAndDamage(index, amount,
                                                  _catalogue.SkeletonBonus(character.BaseDamage, amount));
    }
}

}  // namespace Shared::Gameplay
