/*
 * Finds the lock for an index, creating it on first use.
 */
#include "shared/rules/room/mutex_manager.h"

namespace Shared::Gameplay {

std::recursive_mutex& MutexManager::GetPlayerMutex(int playerIndex) {
    return GetOrAdd(_players, playerIndex);
}

std::recursive_mutex& MutexManager::GetCharacterMutex(int characterIndex) {
    return GetOrAdd(_characters, characterIndex);
}

std::recursive_mutex& MutexManager::GetEquipmentMutex(int equipmentIndex) {
    return GetOrAdd(_equipments, equipmentIndex);
}

std::recursive_mutex& MutexManager::GetSceneObjectMutex(int sceneObjectIndex) {
    return GetOrAdd(_sceneObjects, sceneObjectIndex);
}

std::recursive_mutex& MutexManager::GetOrAdd(MutexMap& map, int index) {
    // This guards only the lookup and is released on return; the caller still has to lock the
    // result.
    const std::scoped_lock lock(_mapsMutex);
    // A new entry's mutex is built in place. Growth of the map doesn't move its elements, so
    // references handed out earlier stay valid.
    return map[index];
}

}  // namespace Shared::Gameplay
