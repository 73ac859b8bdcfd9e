/*
 * Turns a client's request to take something off the map into an answer for the sender and, on
 * success, an event for everyone. TakeSceneObjectRequest catches exceptions, Take checks the
 * object, the character and the sender's authority, and Apply picks a handler by the object's
 * type. A refusal travels either as an error response returned by a handler or as an exception
 * that becomes such a response at the top. The character's mutex is taken before the scene
 * object's, and the scene object's is released before anyone is told.
 */
#include "shared/rules/loot/pickup_manager.h"

#include <fmt/core.h>

#include "base/numeric.h"
#include "shared/model/room/events.h"
#include "shared/rules/state/character_authority.h"

namespace Shared::Gameplay {

using namespace Data;

// A null request fails inside the try, so it ends in an error response just as a missing object
// does. The answer is sent after Take has returned, and so with the character's lock released.
void PickupManager::TakeSceneObjectRequest(const Data::TakeSceneObjectRequest* request, const Base::Guid& sessionId) {
    Response response;
    try {
        response = Take(Base::Required(request, "request"), sessionId);
    } catch (const std::exception& error) {
        response = GetErrorResponseAndLog(fmt::format("TakeEquipmentRequest process error: {}", error.what()));
    }
    _sendManager.Send(response, sessionId);
}

PickupManager::Response PickupManager::Take(const Data::TakeSceneObjectRequest& request, const Base::Guid& sessionId) {
    // Only the check matters here, since Apply fetches the object again under its lock. An unknown
    // index fails before any mutex is asked for.
    RequireSceneObject(request.SceneObjectIndex);
    // It may have died while the request travelled.
    const CharacterPtr character = RequireCharacter(_characters, request.CharacterIndex);
    // Comes ahead of the lock, so that a sender without authority over the character does not hold
    // up its mutex.
    CharacterAuthority::Demand(_players, sessionId, *character);

    const std::scoped_lock characterLock(_mutexManager.GetCharacterMutex(request.CharacterIndex));
    Response response = Apply(*character, request.SceneObjectIndex);
    if (response.Success()) {
        // Runs for a raft and a bomb too, although this class removes neither from the map.
        _lootSpawnManager.LootTaken(request.SceneObjectIndex);
        _sendManager.SendToAll(ItemPickedUpEvent(request.CharacterIndex, request.SceneObjectIndex));
    }
    return response;
}

PickupManager::Response PickupManager::Apply(const LiveCharacterData& character, int index) {
    const std::scoped_lock lock(_mutexManager.GetSceneObjectMutex(index));
    // Another take may have had it while this one waited for the locks.
    const SceneObjectPtr sceneObject = RequireSceneObject(index);
    // A lambda, so that the error is logged only when a case really lacks its item id. A raft
    // needs none.
    const auto noItem = [&] {
        return GetErrorResponseAndLog(fmt::format("RelateItemId is not set on scene object {}", index));
    };
    const bool hasItem = sceneObject->RelatedItemId().has_value();

    switch (sceneObject->RelatedObjectType()) {
        case RelatedObjectType::LootBox:
            return hasItem ? TakeLootBox(character.CharacterIndex(), *sceneObject) : noItem();
        case RelatedObjectType::PickUp:
            return hasItem ? TakePickUp(character, *sceneObject) : noItem();
        case RelatedObjectType::DeathBox:
            return hasItem ? TakeDeathBox(character, *sceneObject) : noItem();
        case RelatedObjectType::Raft:
            // It stays where it is.
            return {};
    }
    // Reached only by a value outside the four cases above.
    throw Base::ArgumentOutOfRangeError(fmt::format("Scene object {} is of an unknown type", index));
}

SceneObjectPtr PickupManager::RequireSceneObject(int index) const {
    if (SceneObjectPtr sceneObject = _sceneObjects.GetSceneObject(index)) return sceneObject;
    throw Base::KeyNotFoundError(fmt::format("No scene object with index {}", index));
}

// The item id is dereferenced without a check here and in TakePickUp, because Apply calls them
// only when it is present.
PickupManager::Response PickupManager::TakeLootBox(int characterIndex, const SceneObjectData& sceneObject) {
    _characters.AddLootBox(characterIndex, *sceneObject.RelatedItemId());
    _sceneObjects.RemoveSceneObject(sceneObject.SceneObjectIndex());
    _experienceManager.AddExperience(characterIndex, _catalogue.Parameter(GlobalParameterNames::ExperiencePerLootBox));
    return {};
}

PickupManager::Response PickupManager::TakePickUp(const LiveCharacterData& character,
                                                  const SceneObjectData& sceneObject) {
    const int pickUpId = *sceneObject.RelatedItemId();
    const auto pickUp = _catalogue.Storage()->PickUps[pickUpId];
    if (!pickUp) return GetErrorResponseAndLog(fmt::format("Can not find pickUp {}", pickUpId));

    switch (pickUp->Type) {
        case PickupType::HealthIncrease:
            // Returns before the removal below, so a pickup without its value stays on the map and
            // gives no experience.
            if (!pickUp->Value1)
                return GetErrorResponseAndLog(fmt::format("Value1 is not set for pickup {}", pickUpId));
            // Health of 90 and a Value1 of 25 give 115. A sum too large for the type stops at the
            // limit instead of wrapping round.
            _characters.SetCharacterHealth(character.CharacterIndex(),
                                           Base::SaturatingAdd(character.CurrentHealth(), *pickUp->Value1));
            break;
        case PickupType::Bomb:
            _bombManager.AddBomb(sceneObject.SceneObjectIndex(), pickUpId);
            break;
        // The clients apply these.
        case PickupType::LibidoIncrease:
        case PickupType::QuestMushroom:
        case PickupType::SpeedIvy:
            break;
        // Throws ahead of the removal and the experience, so a new pickup type does nothing until
        // it has a case above.
        default:
            throw Base::ArgumentOutOfRangeError(fmt::format("Pickup {} is of a type that can not be taken", pickUpId));
    }
    if (pickUp->Type != PickupType::Bomb) _sceneObjects.RemoveSceneObject(sceneObject.SceneObjectIndex());
    _experienceManager.AddExperience(character.CharacterIndex(),
                                     _catalogue.Parameter(GlobalParameterNames::ExperiencePerPickup));
    return {};
}

// Hands over the boxes stored in the object and one more, whose id is a catalogue parameter. Apply
// insists on a related item id, but its value is not used here, and no experience is given.
PickupManager::Response PickupManager::TakeDeathBox(const LiveCharacterData& character,
                                                    const SceneObjectData& sceneObject) {
    _characters.AddLootBoxes(character.CharacterIndex(), sceneObject.LootBoxesCollected);
    _characters.AddLootBox(character.CharacterIndex(), _catalogue.Parameter(GlobalParameterNames::KillLootBoxId));
    _sceneObjects.RemoveSceneObject(sceneObject.SceneObjectIndex());
    return {};
}

PickupManager::Response PickupManager::GetErrorResponseAndLog(std::string message) {
    // Logged first, because the move below gives the text away.
    _logger.Error(message);
    Response response;
    response.SetError(std::move(message));
    return response;
}

}  // namespace Shared::Gameplay
