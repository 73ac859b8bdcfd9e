#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "client/battle/character/character.h"

namespace Code::Services {
class IHierarchyNavigator;
}

namespace Code::Battle {

class ICharacterUpdateManager;
class IMyRoomInfoProvider;

struct CharacterTemplateInfo {
    static void Describe(Engine::Schema<CharacterTemplateInfo>& schema);

    int CharacterId = 0;
    Engine::Ref<Character> Template;
};

/// Makes and pools the characters' scene objects, and reports where those are that this client drives. Rotations are
/// whole degrees about the vertical axis; a reused object keeps its own. A missing template raises an error.
class ICharacterSceneNodesManager {
public:
    virtual ~ICharacterSceneNodesManager() = default;

    /// The same object every time.
    virtual Character& InstantiateMe(Engine::Vector3 position, int rotationY, int characterId) = 0;
    virtual Character& InstantiateOther(Engine::Vector3 position, int rotationY, int characterId,
                                        std::optional<int> playerIndex) = 0;
    /// Puts the own character on the ground below `position`.
    virtual void MoveMe(Engine::Vector3 position, int rotationY) = 0;
    virtual void Despawn(Character& character) = 0;
};

class CharacterSceneNodesManager final : public Engine::Component, public ICharacterSceneNodesManager {
public:
    static void Describe(Engine::Schema<CharacterSceneNodesManager>& schema);

    Character& InstantiateMe(Engine::Vector3 position, int rotationY, int characterId) override;
    Character& InstantiateOther(Engine::Vector3 position, int rotationY, int characterId,
                                std::optional<int> playerIndex) override;
    void MoveMe(Engine::Vector3 position, int rotationY) override;
    void Despawn(Character& character) override;

private:
    void Update() override;

    Character& Instantiate(Engine::Vector3 position, int rotationY, int characterId);
    /// Has transforms sent for a while even when they don't change, since any one send may be lost.
    void ForceSync(Base::TimeSpan interval);
    void ReportTransform(const Character& character);

    std::vector<CharacterTemplateInfo> _characterTemplates;
    Engine::Injected<Services::IHierarchyNavigator> _hierarchyNavigator;
    Engine::Injected<ICharacterUpdateManager> _characterUpdateManager;
    Engine::Injected<Character::Factory> _factory;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;

    Engine::Ref<Character> _myCharacter;
    std::vector<Engine::Ref<Character>> _bots;
    Base::OrderedMap<int, std::deque<Engine::Ref<Character>>> _pools;
    std::optional<Base::DateTime> _forceSyncUntil;
};

}  // namespace Code::Battle
