/*
 * Spawns and despawns gathering items as scene objects come and go. At the start the objects
 * already in the repository go through the same insertion path as later ones, so spawning is
 * written in one place.
 */
#include "client/battle/updates/scene_object_processors.h"

#include "client/battle/gathering/gathering_item_manager.h"
#include "client/battle/hud/gui_data_events_receiver.h"
#include "engine/container/container.h"

namespace Code::Battle {

void SceneObjectInsertedProcessor::Describe(Engine::Schema<SceneObjectInsertedProcessor>& schema) {
    using Self = SceneObjectInsertedProcessor;
    schema.Inject(&Self::_sceneObjectRepository, &Self::_gatheringItemManager);
}

void SceneObjectInsertedProcessor::Invoke(const Indexes& indexes) {
    for (const int index : indexes) {
        // An index whose record isn't found is skipped, since Spawn needs the record itself.
        if (const auto record = _sceneObjectRepository->Get(index)) _gatheringItemManager->Spawn(*record);
    }
}

void SceneObjectDeletedProcessor::Describe(Engine::Schema<SceneObjectDeletedProcessor>& schema) {
    schema.Inject(&SceneObjectDeletedProcessor::_gatheringItemManager);
}

void SceneObjectDeletedProcessor::Invoke(const Indexes& indexes) {
    // The manager hears of the whole set before the first item is despawned, so this call must
    // stay ahead of the loop.
    _gatheringItemManager->SceneObjectRemoved(indexes);
    for (const int index : indexes) _gatheringItemManager->Despawn(index);
}

void RepositoryInitializedProcessor::Describe(Engine::Schema<RepositoryInitializedProcessor>& schema) {
    using Self = RepositoryInitializedProcessor;
    schema.Inject(&Self::_sceneObjectRepository, &Self::_sceneObjectInsertedProcessor, &Self::_guiDataEventsReceiver);
}

void RepositoryInitializedProcessor::Invoke() {
    Indexes indexes;
    for (const auto& record : _sceneObjectRepository->GetAll()) indexes.Add(record.Index);
    _sceneObjectInsertedProcessor->Invoke(indexes);
    // Told last, after the spawn calls for the existing objects have been made.
    _guiDataEventsReceiver->OnRepositoryInitialized();
}

}  // namespace Code::Battle
