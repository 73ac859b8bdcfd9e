/*
 * Declares the taking of scene objects as an interface with a single entry point and the class
 * that implements it. A request passes from the public method through Take and Apply to one of
 * three handlers, and a response comes back the same way. The class holds no state of its own
 * beyond references, so what keeps two takes apart is the mutexes it gets from the mutex manager.
 */
#pragma once

#include <string>

#include "framework/logging/logger.h"
#include "shared/model/room/requests.h"
#include "shared/rules/combat/bomb_manager.h"
#include "shared/rules/host/host_apis.h"
#include "shared/rules/loot/loot_spawn_manager.h"
#include "shared/rules/progression/experience_manager.h"
#include "shared/rules/room/catalogue.h"
#include "shared/rules/room/mutex_manager.h"
#include "shared/rules/state/live_character_repository.h"
#include "shared/rules/state/player_repository.h"
#include "shared/rules/state/scene_objects_repository.h"

namespace Shared::Gameplay {

struct TakeEquipmentResult {
    bool Success = false;
    std::string Message;

    static TakeEquipmentResult GetError(std::string message) { return {false, std::move(message)}; }
    static TakeEquipmentResult GetSuccess() { return {true, {}}; }
};

/// What happens when a character takes something from the map.
class IPickupManager {
public:
    virtual ~IPickupManager() = default;

    /// Applies the item and tells everyone who took it. The sender always gets one response, for a null request too.
    virtual void TakeSceneObjectRequest(const Data::TakeSceneObjectRequest* request, const Base::Guid& sessionId) = 0;
};

class PickupManager final : public IPickupManager {
public:
    // Stores references only, so everything passed in must outlive this object.
    PickupManager(IPlayerRepository& players, ILiveCharacterRepository& characters,
                  ISceneObjectsRepository& sceneObjects, IMutexManager& mutexManager, Velmor::IVelmorLogger& logger,
                  ISendManagerApi& sendManager, const Catalogue& catalogue, IBombManager& bombManager,
                  ILootSpawnManager& lootSpawnManager, IExperienceManager& experienceManager)
        : _players(players),
          _characters(characters),
          _sceneObjects(sceneObjects),
          _mutexManager(mutexManager),
          _logger(logger),
          _sendManager(sendManager),
          _catalogue(catalogue),
          _bombManager(bombManager),
          _lootSpawnManager(lootSpawnManager),
          _experienceManager(experienceManager) {}

    void TakeSceneObjectRequest(const Data::TakeSceneObjectRequest* request, const Base::Guid& sessionId) override;

private:
    using Response = Data::TakeSceneObjectResponse;

    // Does the checks, the locking and the broadcast, but leaves sending the response to the
    // caller. May throw, so it belongs inside the caller's try.
    Response Take(const Data::TakeSceneObjectRequest& request, const Base::Guid& sessionId);
    /// Under the character's lock.
    Response Apply(const Data::LiveCharacterData& character, int sceneObjectIndex);
    // Does not return null: a missing object raises KeyNotFoundError.
    SceneObjectPtr RequireSceneObject(int sceneObjectIndex) const;
    // The three handlers expect the locks of both the character and the scene object to be held.
    // Each takes care of removing the object itself, and TakePickUp leaves a bomb in place.
    Response TakeLootBox(int characterIndex, const Data::SceneObjectData& sceneObject);
    Response TakePickUp(const Data::LiveCharacterData& character, const Data::SceneObjectData& sceneObject);
    Response TakeDeathBox(const Data::LiveCharacterData& character, const Data::SceneObjectData& sceneObject);
    // Takes the text by value so that it can be moved into the response after logging.
    Response GetErrorResponseAndLog(std::string message);

    IPlayerRepository& _players;
    ILiveCharacterRepository& _characters;
    ISceneObjectsRepository& _sceneObjects;
    // Gives out one mutex by character index and another by scene object index. Keep to that order
    // when taking both, or two threads could block each other.
    IMutexManager& _mutexManager;
    Velmor::IVelmorLogger& _logger;
    ISendManagerApi& _sendManager;
    const Catalogue& _catalogue;
    IBombManager& _bombManager;
    ILootSpawnManager& _lootSpawnManager;
    IExperienceManager& _experienceManager;
};

}  // namespace Shared::Gameplay
