/*
 * Gives the battle one place to reach the repositories of live characters, dead characters,
 * players and scene objects, and to fill them from the room. Initialize has to be awaited before
 * its records can be counted on, and even then a repository whose fetch failed may lack them. The
 * container holds no records itself, only the injected repositories.
 */
#pragma once

#include <functional>

#include "base/task.h"
#include "client/battle/repositories/changes.h"
#include "client/battle/repositories/synced_repository.h"
#include "engine/container/injected.h"

namespace Code::Network {
class IRoomApi;
}
namespace Velmor {
class IVelmorLogger;
}

namespace Code::Battle {

/// The four repositories of the room's state.
class IRepositoryContainer {
public:
    virtual ~IRepositoryContainer() = default;

    /// Fills them from the room, running no change processor. A failed fetch is logged, and the next one goes ahead.
    virtual Base::Task<> Initialize() = 0;

    // The accessors are const but hand out modifiable references, so a holder of the container can
    // add and remove records.
    virtual ILiveCharacterRepository& LiveCharacterRepository() const = 0;
    virtual IDeadCharacterRepository& DeadCharacterRepository() const = 0;
    virtual IPlayerRepository& PlayerRepository() const = 0;
    virtual ISceneObjectRepository& SceneObjectRepository() const = 0;
};

class RepositoryContainer final : public IRepositoryContainer, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<RepositoryContainer>& schema);

    Base::Task<> Initialize() override;

    ILiveCharacterRepository& LiveCharacterRepository() const override { return *_liveCharacterSyncedRepository; }
    IDeadCharacterRepository& DeadCharacterRepository() const override { return *_deadCharacterSyncedRepository; }
    IPlayerRepository& PlayerRepository() const override { return *_playerSyncedRepository; }
    ISceneObjectRepository& SceneObjectRepository() const override { return *_sceneObjectSyncedRepository; }

private:
    using OnInserted = std::function<Base::Task<>(Indexes)>;

    // Defined in the source file and so meant for use there. Without a callback, as in the calls
    // from Initialize, the collected indexes are dropped.
    template <class Request, class Response, class Record>
    Base::Task<> GetAll(ISyncedRepository<Record>& repository, OnInserted onInsertedEvent = {});

    Engine::Injected<Velmor::IVelmorLogger> _logger;
    Engine::Injected<ILiveCharacterRepository> _liveCharacterSyncedRepository;
    Engine::Injected<IDeadCharacterRepository> _deadCharacterSyncedRepository;
    Engine::Injected<ISceneObjectRepository> _sceneObjectSyncedRepository;
    Engine::Injected<IPlayerRepository> _playerSyncedRepository;
    // Used by GetAll; the accessors work without it.
    Engine::Injected<Network::IRoomApi> _roomApi;
};

}  // namespace Code::Battle
