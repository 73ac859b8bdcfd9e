/*
 * Hands out references to mutexes that the room's parts lock for themselves. Some are fixed
 * members, one for each collection or purpose; the others are made on demand, one for each index
 * of a player, character, piece of equipment or scene object. Nothing is locked on the caller's
 * behalf, so keeping to the order of locks is up to the callers.
 */
#pragma once

#include <mutex>
#include <unordered_map>

namespace Shared::Gameplay {

/// A room's named and per-index locks. Each lives as long as the room.
///
/// Order: a character's lock before a scene object's, and a repository's before its update manager's.
class IMutexManager {
public:
    virtual ~IMutexManager() = default;

    // The mutexes are recursive: a thread that holds one may lock it again, and must unlock it as
    // many times.
    virtual std::recursive_mutex& GetSendServerStateMutex() = 0;
    virtual std::recursive_mutex& GetPlayersCollectionMutex() = 0;
    virtual std::recursive_mutex& GetCharacterCollectionMutex() = 0;
    virtual std::recursive_mutex& GetEquipmentsCollectionMutex() = 0;
    virtual std::recursive_mutex& GetDeadCollectionMutex() = 0;
    virtual std::recursive_mutex& GetSceneObjectsCollectionMutex() = 0;
    virtual std::recursive_mutex& GetIndexMutex() = 0;
    // Any index is accepted, even one that no player has, and the same index gives the same mutex
    // each time. The kinds are separate: player 5 and character 5 have different locks.
    virtual std::recursive_mutex& GetPlayerMutex(int playerIndex) = 0;
    virtual std::recursive_mutex& GetCharacterMutex(int characterIndex) = 0;
    virtual std::recursive_mutex& GetEquipmentMutex(int equipmentIndex) = 0;
    virtual std::recursive_mutex& GetSceneObjectMutex(int sceneObjectIndex) = 0;
};

class MutexManager final : public IMutexManager {
public:
    // The fixed mutexes exist from construction on, so returning one needs no lock on the maps.
    std::recursive_mutex& GetSendServerStateMutex() override { return _sendServerState; }
    std::recursive_mutex& GetPlayersCollectionMutex() override { return _playersCollection; }
    std::recursive_mutex& GetCharacterCollectionMutex() override { return _characterCollection; }
    std::recursive_mutex& GetEquipmentsCollectionMutex() override { return _equipmentsCollection; }
    std::recursive_mutex& GetDeadCollectionMutex() override { return _deadCollection; }
    std::recursive_mutex& GetSceneObjectsCollectionMutex() override { return _sceneObjectsCollection; }
    std::recursive_mutex& GetIndexMutex() override { return _index; }
    std::recursive_mutex& GetPlayerMutex(int playerIndex) override;
    std::recursive_mutex& GetCharacterMutex(int characterIndex) override;
    std::recursive_mutex& GetEquipmentMutex(int equipmentIndex) override;
    std::recursive_mutex& GetSceneObjectMutex(int sceneObjectIndex) override;

private:
    using MutexMap = std::unordered_map<int, std::recursive_mutex>;

    std::recursive_mutex& GetOrAdd(MutexMap& map, int index);

    std::recursive_mutex _sendServerState;
    std::recursive_mutex _playersCollection;
    std::recursive_mutex _characterCollection;
    std::recursive_mutex _equipmentsCollection;
    std::recursive_mutex _deadCollection;
    std::recursive_mutex _sceneObjectsCollection;
    std::recursive_mutex _index;

    // Guards the four maps below, not what their mutexes protect. It needn't be recursive, since
    // nothing called under it comes back for it.
    std::mutex _mapsMutex;
    // Entries are never erased, as a caller may still hold a reference to one.
    MutexMap _players;
    MutexMap _characters;
    MutexMap _equipments;
    MutexMap _sceneObjects;
};

}  // namespace Shared::Gameplay
