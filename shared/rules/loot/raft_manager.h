#pragma once

#include <optional>

#include "shared/model/random/random.h"
#include "shared/rules/host/host_apis.h"
#include "shared/rules/room/catalogue.h"
#include "shared/rules/room/room_scheduler.h"
#include "shared/rules/state/scene_objects_repository.h"

namespace Shared::Gameplay {

/// Counts down to a raft, telling the clients every second, and then places it. It never takes one away.
class IRaftManager {
public:
    virtual ~IRaftManager() = default;

    /// Raises an error when the catalogue has no usable raft point.
    virtual void PrepareNextRaft() = 0;
    virtual void RaftCollected() = 0;
    virtual void Stop() = 0;
};

/// For a host that wants rafts; the bridge builds none. Safe from any thread: it has a scheduler and a lock of its own.
class RaftManager final : public IRaftManager {
public:
    RaftManager(ISendManagerApi& sendManager, Velmor::ITaskSchedulerFactory& taskSchedulerFactory,
                Velmor::IVelmorLogger& logger, ISceneObjectsRepository& sceneObjectsRepository,
                Data::IStorageContainer& storageContainer, Data::IRandomProvider& randomProvider);
    ~RaftManager() override { _taskScheduler.Close(); }

    void PrepareNextRaft() override;
    void RaftCollected() override { Stop(); }
    void Stop() override;

    void StartTicking() {}

private:
    Data::LootSpawnPoint DrawRaftPoint();
    void Tick(const Data::Position& position);

    ISendManagerApi& _sendManager;
    Velmor::IVelmorLogger& _logger;
    ISceneObjectsRepository& _sceneObjects;
    const Catalogue _catalogue;
    Data::IRandomProvider& _randomProvider;
    const std::shared_ptr<Velmor::ITaskScheduler> _timers;
    RoomScheduler _taskScheduler{*_timers};

    /// Present exactly while a countdown runs.
    Velmor::PendingTaskHandle _tickTask;
    int _secondsToSpawn = 0;
    int _secondsToDeSpawn = 0;
    std::optional<int> _raftSceneObjectIndex;
};

}  // namespace Shared::Gameplay
