/*
 * Declares the processors that keep the gathering items in step with the scene object records.
 * Insertion reads records from the repository, deletion works from indexes, and the initial pass
 * gathers the stored indexes and hands them to the insertion processor.
 */
#pragma once

#include "client/battle/repositories/synced_repository.h"
#include "client/battle/updates/change_processor.h"

namespace Code::Battle {

class IGatheringItemManager;
class IGuiDataEventsReceiver;

class ISceneObjectInsertedProcessor : public IIndexesProcessor {};
class ISceneObjectDeletedProcessor : public IIndexesProcessor {};

// Takes no indexes, unlike the other processors: an implementation has to find out for itself what
// is there.
class IRepositoryInitializedProcessor {
public:
    virtual ~IRepositoryInitializedProcessor() = default;

    virtual void Invoke() = 0;
};

/// Puts gathering items on the map.
class SceneObjectInsertedProcessor final : public ISceneObjectInsertedProcessor {
public:
    static void Describe(Engine::Schema<SceneObjectInsertedProcessor>& schema);

    void Invoke(const Indexes& indexes) override;

private:
    Engine::Injected<ISceneObjectRepository> _sceneObjectRepository;
    Engine::Injected<IGatheringItemManager> _gatheringItemManager;
};

/// Takes them off it.
class SceneObjectDeletedProcessor final : public ISceneObjectDeletedProcessor {
public:
    static void Describe(Engine::Schema<SceneObjectDeletedProcessor>& schema);

    void Invoke(const Indexes& indexes) override;

private:
    // The only dependency. UpdatesReceiver retires the record before deletion is processed, so the
    // index is all this class works with.
    Engine::Injected<IGatheringItemManager> _gatheringItemManager;
};

/// Shows what lay on the map before the client joined.
class RepositoryInitializedProcessor final : public IRepositoryInitializedProcessor {
public:
    static void Describe(Engine::Schema<RepositoryInitializedProcessor>& schema);

    void Invoke() override;

private:
    Engine::Injected<ISceneObjectRepository> _sceneObjectRepository;
    // Injected by its interface, so the first objects are treated by whichever insertion processor
    // is registered.
    Engine::Injected<ISceneObjectInsertedProcessor> _sceneObjectInsertedProcessor;
    Engine::Injected<IGuiDataEventsReceiver> _guiDataEventsReceiver;
};

}  // namespace Code::Battle
