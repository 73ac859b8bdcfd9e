/*
 * Applies a single change to one repository, then runs the processor for that kind of change. The
 * repository comes first, so a processor that looks there finds the new record, or no longer finds
 * the removed one. The processor is given just the index, not the record.
 */
#include "client/battle/repositories/local_repository_updater.h"

#include "client/battle/repositories/repository_container.h"
#include "client/battle/updates/character_processors.h"
#include "client/battle/updates/player_processors.h"
#include "client/battle/updates/scene_object_processors.h"
#include "engine/container/container.h"

namespace Code::Battle {

using namespace Shared::Data;

void LocalRepositoryUpdater::Describe(Engine::Schema<LocalRepositoryUpdater>& schema) {
    using Self = LocalRepositoryUpdater;
    schema.Inject(&Self::_repositoryContainer, &Self::_deadCharacterInsertedProcessor, &Self::_playerInsertedProcessor,
                  &Self::_liveCharacterInsertedProcessor, &Self::_sceneObjectInsertedProcessor,
                  &Self::_sceneObjectDeletedProcessor, &Self::_liveCharacterDeletedProcessor);
}

void LocalRepositoryUpdater::AddLiveCharacter(const LiveCharacterDataLight& newInstance) {
    // The processor depends on the result of Add, because for a refused record it would be sent an
    // index under which the new data was never stored.
    if (_repositoryContainer->LiveCharacterRepository().Add(newInstance))
        _liveCharacterInsertedProcessor->Invoke({newInstance.Index});
}

void LocalRepositoryUpdater::AddPlayer(const PlayerDataLight& newInstance) {
    if (_repositoryContainer->PlayerRepository().Add(newInstance))
        _playerInsertedProcessor->Invoke({newInstance.Index});
}

void LocalRepositoryUpdater::AddDeadCharacter(const DeadCharacterDataLight& newInstance) {
    // Leaves the live characters alone: if the character is also held there, RemoveLiveCharacter
    // has to be called as well.
    if (_repositoryContainer->DeadCharacterRepository().Add(newInstance))
        _deadCharacterInsertedProcessor->Invoke({newInstance.Index});
}

void LocalRepositoryUpdater::RemoveSceneObject(int sceneObjectIndex) {
    // No result is checked, so removing index 7 runs the processor with 7 even if the repository
    // never held it.
    _repositoryContainer->SceneObjectRepository().Remove(sceneObjectIndex);
    _sceneObjectDeletedProcessor->Invoke({sceneObjectIndex});
}

void LocalRepositoryUpdater::RemoveLiveCharacter(int liveCharacterIndex) {
    _repositoryContainer->LiveCharacterRepository().Remove(liveCharacterIndex);
    _liveCharacterDeletedProcessor->Invoke({liveCharacterIndex});
}

void LocalRepositoryUpdater::AddSceneObject(const SceneObjectDataLight& sceneObject) {
    if (_repositoryContainer->SceneObjectRepository().Add(sceneObject))
        _sceneObjectInsertedProcessor->Invoke({sceneObject.Index});
}

}  // namespace Code::Battle
