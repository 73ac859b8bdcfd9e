/*
 * Keeps three lookups for spawned characters: by character index, by player index, and from
 * character index to player index. A spawn fills them as far as a player is known. A death hides
 * the scene object through the nodes manager and clears the first two, while the third keeps its
 * entry.
 */
#include "client/battle/spawning/character_manager.h"

#include "base/log.h"
#include "client/battle/spawning/character_scene_nodes_manager.h"
#include "engine/container/container.h"

namespace Code::Battle {
namespace {

Character* FindIn(const Base::OrderedMap<int, Engine::Ref<Character>>& characters, int key) {
    const auto* found = characters.Find(key);
    return found ? found->Get() : nullptr;
}

}  // namespace

void CharacterManager::Describe(Engine::Schema<CharacterManager>& schema) {
    schema.Inject(&CharacterManager::_sceneNodesManager, &CharacterManager::_liveCharacterRepository);
}

std::vector<Character*> CharacterManager::GetAll() const {
    std::vector<Character*> characters;
    characters.reserve(_charactersByIndex.size());
    for (const auto& [index, character] : _charactersByIndex) {
        if (character) characters.push_back(character.Get());
    }
    return characters;
}

Character* CharacterManager::TryGetCharacterByIndex(int characterIndex) const {
    return FindIn(_charactersByIndex, characterIndex);
}

Character* CharacterManager::TryGetCharacterByPlayerIndex(int playerIndex) const {
    return FindIn(_charactersByPlayerIndex, playerIndex);
}

std::optional<int> CharacterManager::TryGetPlayerIndexByCharacterIndex(int characterIndex) const {
    const int* playerIndex = _playerIndexesByCharacterIndex.Find(characterIndex);
    return playerIndex ? std::optional(*playerIndex) : std::nullopt;
}

void CharacterManager::OnCharacterSpawned(Character& character) {
    const int index = character.CharacterIndex();
    // `TryAdd` doesn't overwrite, so a second spawn under a registered index leaves all three maps
    // as they were.
    if (!_charactersByIndex.TryAdd(index, character)) {
        LogAlreadySpawned(index);
        return;
    }
    if (const auto playerIndex = character.PlayerIndex()) _charactersByPlayerIndex.Set(*playerIndex, character);
    // The player comes from the live record here, since the scene object may have none:
    // `SpawnManager` gives a sheep no player index even if its record has one.
    const auto record = _liveCharacterRepository->Get(index);
    if (record && record->PlayerIndex) _playerIndexesByCharacterIndex.Set(index, *record->PlayerIndex);
}

void CharacterManager::OnCharacterDied(int characterIndex) {
    if (Character* character = TryGetCharacterByIndex(characterIndex)) {
        character->OnDie();
        _sceneNodesManager->Despawn(*character);
        // The player's next character may have been announced before this death.
        const auto playerIndex = character->PlayerIndex();
        // If player 7's character 3 dies after character 9 was registered for them, the entry
        // already holds 9 and stays.
        if (playerIndex && TryGetCharacterByPlayerIndex(*playerIndex) == character) {
            _charactersByPlayerIndex.Remove(*playerIndex);
        }
    }
    // Outside the block above, so that an entry whose reference is empty goes as well.
    _charactersByIndex.Remove(characterIndex);
}

std::vector<Character*> CharacterManager::GetCharactersByType(Shared::Data::CharacterType type) const {
    std::vector<Character*> characters = GetAll();
    std::erase_if(characters, [type](const Character* character) { return character->Type() != type; });
    return characters;
}

void LogAlreadySpawned(int characterIndex) {
    Base::Log::Error("Character with index '{}' already spawned!", characterIndex);
}

}  // namespace Code::Battle
