/*
 * Declares the listener that carries the room's broadcasts into the client's repositories. Its
 * handlers are registered on initialization and cleared on flush, and each of the five takes one
 * type of event. The event types are only declared ahead, as references to them need no full
 * definition here.
 */
#pragma once

#include "client/battle/room_flow/room_calls.h"
#include "client/battle/room_flow/room_manager_base.h"

namespace Shared::Data {
struct TransformSyncEvent;
struct UpdateCharactersEvent;
struct UpdateDeadCharacterEvent;
struct UpdatePlayerEvent;
struct UpdateSceneObjectEvent;
}  // namespace Shared::Data

namespace Code::Battle {

class IInterpolationManager;
class ILiveCharacterUpdatedProcessor;
class ILocalRepositoryUpdater;
class IPlayerDeletedProcessor;
class IPlayerUpdatedProcessor;
class IRepositoryContainer;
class ISceneObjectDeletedProcessor;

/// Applies the room's broadcasts to the repositories, and tells the change processors what changed.
class IUpdatesReceiver : public virtual Services::IInitializable {};

class UpdatesReceiver final : public RoomManagerBase, public IUpdatesReceiver {
public:
    static void Describe(Engine::Schema<UpdatesReceiver>& schema);

private:
    Base::Task<bool> InitializeChild() override;
    // Undoes InitializeChild. The handlers point at this object, so they must be gone before it
    // is.
    void FlushChild() override { _handlers.Clear(); }

    void OnCharacterUpdates(const Shared::Data::UpdateCharactersEvent& event);
    void OnSceneObjectUpdates(const Shared::Data::UpdateSceneObjectEvent& event);
    void OnDeadCharacterUpdates(const Shared::Data::UpdateDeadCharacterEvent& event);
    void OnTransformSync(const Shared::Data::TransformSyncEvent& event);
    void OnPlayerUpdates(const Shared::Data::UpdatePlayerEvent& event);

    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<IInterpolationManager> _interpolationManager;
    Engine::Injected<ILocalRepositoryUpdater> _localRepositoryUpdater;
    Engine::Injected<IPlayerUpdatedProcessor> _playerUpdatedProcessor;
    Engine::Injected<IPlayerDeletedProcessor> _playerDeletedProcessor;
    // Gets the changes of a whole event in one map, while the two deletion processors are called
    // once for each deleted record.
    Engine::Injected<ILiveCharacterUpdatedProcessor> _liveCharacterUpdatedProcessor;
    Engine::Injected<ISceneObjectDeletedProcessor> _sceneObjectDeletedProcessor;
    // Holds the registrations made in InitializeChild, so that one Clear drops them together.
    RoomHandlers _handlers;
};

}  // namespace Code::Battle
