/*
 * Creates the characters' scene objects and recycles them. The own character keeps one object,
 * while the others go on despawning into a queue for their id, which is used up before anything
 * new is made. Each update reports the transforms of the own character and of the bots driven
 * here, with a flag that stays raised for 3 seconds after `MoveMe`.
 */
#include "client/battle/spawning/character_scene_nodes_manager.h"

#include "base/log.h"
#include "client/battle/character/ownership.h"
#include "client/battle/movement_sync/character_update_manager.h"
#include "client/battle/movement_sync/whole_degrees.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/services/scenes/hierarchy_navigator.h"
#include "engine/physics/physics.h"

namespace Code::Battle {

using Engine::Vector3;

namespace {

constexpr float kGroundSearchDistance = 2.0f;
constexpr std::chrono::milliseconds kForcedSyncAfterMove{3000};

/// Moves it while it is hidden, so that its colliders and its agent start afresh at the new place.
void Reuse(Character& character, Vector3 position) {
    Engine::Node& node = character.Transform();
    node.SetActive(false);
    node.SetPosition(position);
    node.SetActive(true);
}

}  // namespace

void CharacterTemplateInfo::Describe(Engine::Schema<CharacterTemplateInfo>& schema) {
    schema.Field("characterId", &CharacterTemplateInfo::CharacterId)
        .Field("template", &CharacterTemplateInfo::Template);
}

void CharacterSceneNodesManager::Describe(Engine::Schema<CharacterSceneNodesManager>& schema) {
    using Self = CharacterSceneNodesManager;
    schema.Field("_characterTemplates", &Self::_characterTemplates);
    schema.Inject(&Self::_hierarchyNavigator, &Self::_characterUpdateManager, &Self::_factory,
                  &Self::_myRoomInfoProvider);
}

Character& CharacterSceneNodesManager::InstantiateMe(Vector3 position, int rotationY, int characterId) {
    // The first call settles the template; later ones use just the position.
    if (_myCharacter) {
        Reuse(*_myCharacter, position);
    } else {
        _myCharacter = Instantiate(position, rotationY, characterId);
    }
    return *_myCharacter;
}

Character& CharacterSceneNodesManager::InstantiateOther(Vector3 position, int rotationY, int characterId,
                                                        std::optional<int> playerIndex) {
    Engine::Ref<Character> character;
    // The object that has been hidden longest is taken first, as `Despawn` adds at the back.
    if (auto* pool = _pools.Find(characterId); pool && !pool->empty()) {
        character = pool->front();
        pool->pop_front();
        Reuse(*character, position);
    } else {
        character = Instantiate(position, rotationY, characterId);
    }
    // Without a player it is a bot, and `Update` may have to report it. `Despawn` takes it off
    // this list, so a reused object isn't listed twice.
    if (!playerIndex) _bots.push_back(character);
    return *character;
}

void CharacterSceneNodesManager::MoveMe(Vector3 position, int rotationY) {
    // Needs an earlier `InstantiateMe`.
    Engine::Node& node = _myCharacter->Transform();
    // Looks down 2 units. Over a floor at height 0, a position at height 1 lands on the floor,
    // while one at height 3 finds nothing and is used as it is.
    const auto ground = GetWorld().System<Engine::Physics>().Raycast(position, -Engine::kUp, kGroundSearchDistance);
    node.SetPosition(ground ? ground->Point : position);
    node.SetEulerAngles({0, rotationY, 0});
    ForceSync(kForcedSyncAfterMove);
}

void CharacterSceneNodesManager::Despawn(Character& character) {
    std::erase(_bots, &character);
    character.Transform().SetActive(false);
    // The own object is only hidden, since `_myCharacter` keeps it for the next `InstantiateMe`.
    // From a pool it could be handed out as someone else's.
    if (_myCharacter != &character) _pools[character.Id()].emplace_back(character);
}

void CharacterSceneNodesManager::Update() {
    for (const auto& bot : _bots) {
        if (bot && IsDrivenHere(*bot, *_myRoomInfoProvider)) ReportTransform(*bot);
    }
    if (_myCharacter) ReportTransform(*_myCharacter);
    // Comes after the reports, so the frame in which the time runs out still sends with the flag
    // raised.
    if (_forceSyncUntil && Base::Time::UtcNow() > *_forceSyncUntil) _forceSyncUntil.reset();
}

Character& CharacterSceneNodesManager::Instantiate(Vector3 position, int rotationY, int characterId) {
    const auto info = std::ranges::find(_characterTemplates, characterId, &CharacterTemplateInfo::CharacterId);
    if (info == _characterTemplates.end()) {
        const std::string error =
            fmt::format("[CharacterSceneNodesManager] Character template with id {} not found!", characterId);
        Base::Log::Error("{}", error);
        throw Base::KeyNotFoundError(error);
    }

    Character& character = _factory->Create(*info->Template);
    Engine::Node& node = character.Transform();
    // Hidden until its id, place and parent are set, so that it becomes active where it belongs.
    node.SetActive(false);
    character.SetId(characterId);
    node.SetPosition(position);
    node.SetEulerAngles({0, rotationY, 0});
    node.SetParent(_hierarchyNavigator->GetCharactersParent());
    node.SetActive(true);
    return character;
}

void CharacterSceneNodesManager::ForceSync(Base::TimeSpan interval) {
    // Restarts the time rather than adding to it: with 3 seconds, a second move 2 seconds after
    // the first ends the forcing at 5.
    _forceSyncUntil = Base::Time::UtcNow() + interval;
}

void CharacterSceneNodesManager::ReportTransform(const Character& character) {
    const Vector3 position = character.Transform().Position();
    const Shared::Data::ZararoTransformData captain(Shared::Data::Position(position.x, position.y, position.z),
                                                    WholeDegrees(character.Transform().EulerAngles().y));
    _characterUpdateManager->UpdateCharacterPosition(
        character.CharacterIndex(), {{Shared::Data::ZararoType::Captain, captain}}, _forceSyncUntil.has_value());
}

}  // namespace Code::Battle
