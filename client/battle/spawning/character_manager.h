#pragma once

#include <optional>
#include <vector>

#include "client/battle/repositories/synced_repository.h"
#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"
#include "engine/scene/ref.h"

namespace Code::Battle {

class Character;
class ICharacterSceneNodesManager;

/// The registry of the characters in the scene. A live record need not have one: a locked kind is never spawned.
///
/// The lists are snapshots in the order of spawning, and hold no null. A pointer is good until the end of the frame.
class ICharacterManager : public Services::IInitializable {
public:
    virtual std::vector<Character*> GetAll() const = 0;
    /// Null when there is none.
    virtual Character* TryGetCharacterByIndex(int characterIndex) const = 0;
    virtual Character* TryGetCharacterByPlayerIndex(int playerIndex) const = 0;
    /// Still answers after the character's death.
    virtual std::optional<int> TryGetPlayerIndexByCharacterIndex(int characterIndex) const = 0;
    virtual void OnCharacterSpawned(Character& character) = 0;
    virtual void OnCharacterDied(int characterIndex) = 0;
    virtual void OnPlayerDisconnected(int playerIndex) = 0;
    virtual std::vector<Character*> GetCharactersByType(Shared::Data::CharacterType type) const = 0;

    /// For `TryGetCharacterByIndex(roomInfo.MyCharacterIndex())`.
    Character* TryGetCharacterByIndex(std::optional<int> characterIndex) const {
        return characterIndex ? TryGetCharacterByIndex(*characterIndex) : nullptr;
    }
};

class CharacterManager final : public ICharacterManager {
public:
    static void Describe(Engine::Schema<CharacterManager>& schema);

    Base::Task<bool> Initialize() override { return Base::Completed(true); }
    void Flush() override {}

    using ICharacterManager::TryGetCharacterByIndex;
    std::vector<Character*> GetAll() const override;
    Character* TryGetCharacterByIndex(int characterIndex) const override;
    Character* TryGetCharacterByPlayerIndex(int playerIndex) const override;
    std::optional<int> TryGetPlayerIndexByCharacterIndex(int characterIndex) const override;
    void OnCharacterSpawned(Character& character) override;
    void OnCharacterDied(int characterIndex) override;
    /// The room reports the character's death by itself.
    void OnPlayerDisconnected(int /*playerIndex*/) override {}
    std::vector<Character*> GetCharactersByType(Shared::Data::CharacterType type) const override;

private:
    Engine::Injected<ICharacterSceneNodesManager> _sceneNodesManager;
    Engine::Injected<ILiveCharacterRepository> _liveCharacterRepository;
    Base::OrderedMap<int, Engine::Ref<Character>> _charactersByIndex;
    Base::OrderedMap<int, Engine::Ref<Character>> _charactersByPlayerIndex;
    Base::OrderedMap<int, int> _playerIndexesByCharacterIndex;
};

void LogAlreadySpawned(int characterIndex);

}  // namespace Code::Battle
