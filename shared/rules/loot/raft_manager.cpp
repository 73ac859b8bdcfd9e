/*
 * Counts down to a raft at a randomly drawn spawn point and then adds it to the scene.
 * PrepareNextRaft draws the point and schedules Tick once a second; Tick announces the time left
 * until it runs out, adds the raft and calls Stop. Stop clears the task handle, which is what lets
 * a later PrepareNextRaft begin again.
 */
#include "shared/rules/loot/raft_manager.h"

#include "shared/model/room/events.h"

namespace Shared::Gameplay {

using namespace Data;

RaftManager::RaftManager(ISendManagerApi& sendManager, Velmor::ITaskSchedulerFactory& taskSchedulerFactory,
                         Velmor::IVelmorLogger& logger, ISceneObjectsRepository& sceneObjectsRepository,
                         IStorageContainer& storageContainer, IRandomProvider& randomProvider)
    : _sendManager(sendManager),
      _logger(logger),
      _sceneObjects(sceneObjectsRepository),
      _catalogue(storageContainer),
      _randomProvider(randomProvider),
      _timers(taskSchedulerFactory.GetTaskScheduler()) {}

void RaftManager::PrepareNextRaft() {
    // The first tick is due at once, and must find `_tickTask` stored to end the countdown.
    const auto lock = _taskScheduler.Lock();
    if (_tickTask) return _logger.Error("Raft manager already started");

    const LootSpawnPoint point = DrawRaftPoint();
    // The value is present, since DrawRaftPoint passes over points without it. Part seconds are
    // dropped: 2500 ms becomes 2.
    _secondsToSpawn = *point.RespawnDelayMs / 1000;
    _secondsToDeSpawn = Base::Required(point.DespawnDelayMs, "raft point's DespawnDelayMs") / 1000;
    const Position position(point.PositionX, point.PositionY, point.PositionZ);
    _tickTask = _taskScheduler.ScheduleOnInterval([this, position] { Tick(position); }, 0, 1000, /*shortLiving=*/true);
}

void RaftManager::Stop() {
    const auto lock = _taskScheduler.Lock();
    _taskScheduler.Remove(std::exchange(_tickTask, nullptr));
}

LootSpawnPoint RaftManager::DrawRaftPoint() {
    const auto storage = _catalogue.Storage();
    std::vector<const LootSpawnPoint*> points;
    for (const LootSpawnPoint& point : storage->LootSpawnPoints) {
        if (point.IsRaftSpawnPoint && point.RespawnDelayMs) points.push_back(&point);
    }
    if (points.empty()) throw Base::ArgumentOutOfRangeError("There is no raft point with a respawn delay");
    // Returns a copy, because the pointers lead into storage that is held only during this call.
    return *points[_randomProvider.Next(0, static_cast<int>(points.size()))];
}

// A start value of 3 announces 2, then 1, and the third tick places the raft.
void RaftManager::Tick(const Position& position) {
    if (--_secondsToSpawn > 0) {
        _sendManager.SendToAll(RaftSpawnCountdownEvent(_secondsToSpawn, _secondsToDeSpawn, position));
        return;
    }
    _raftSceneObjectIndex = _sceneObjects.AddRaft(position);
    Stop();
}

}  // namespace Shared::Gameplay
