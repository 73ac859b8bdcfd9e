#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "framework/messages/delivery.h"
#include "framework/properties/property_dictionary.h"
#include "shared/rules/host/host_apis.h"

namespace Velmor {
class ITaskScheduler;
class IVelmorLogger;
}  // namespace Velmor

namespace Shared::Data {
class IStorageContainer;
}

namespace Shared::Gameplay {

struct Room;

/// One battle room, as its host sees it: a game server, or the client itself in a single battle.
class IGameplayBridge {
public:
    virtual ~IGameplayBridge() = default;

    /// Starts the clock, the broadcasts, the loot and the animals. Raises an error when the room's mode is unknown.
    virtual void Start() = 0;
    /// Raises an error for malformed join properties. It never refuses a player: a closed room's host does.
    virtual void ProcessNewPlayer(const Base::Guid& sessionId, const Velmor::PropertyDictionary& properties) = 0;
    virtual void ProcessPlayerDisconnected(const Base::Guid& sessionId, const Velmor::Payload& reasonPayload) = 0;
    /// Never fails: errors are logged.
    virtual void ProcessMessage(const Velmor::MessageBase& message, const Base::Guid& sessionId) = 0;
    /// True when the room is ten seconds old and has no human player.
    virtual bool IsGameFinished() = 0;
    /// Removes every task of the room's scheduler. None runs once this has returned.
    virtual void Cleanup() = 0;

    /// Runs `work` under the room's lock, after whatever was posted before it, on the scheduler's pool once the lock
    /// is free. Never waits, so a host that must not be held up by a room's slow send calls in through this. An
    /// error of the work is logged. Nothing runs after `Cleanup`.
    virtual void Post(std::function<void()> work) = 0;
};

/// Safe from any thread: every call and every timer task of the room runs under one re-entrant lock.
///
/// What it is given must outlive it, and the scheduler must serve this room alone. Like any other call, the destructor
/// waits for a running task, which may be sending.
///
/// The broadcasts are short-living tasks: a host whose rooms can outlive `PendingTask::DurationMonitoringTime` must
/// raise it.
class GameplayBridge final : public IGameplayBridge {
public:
    GameplayBridge(Velmor::IVelmorLogger& logger, IRoomPropertiesContainerApi& roomPropertiesContainerApi,
                   ISendManagerApi& sendManagerApi, IRoomContextApi& roomApi, Velmor::ITaskScheduler& taskScheduler,
                   Data::IStorageContainer& storageContainer);
    ~GameplayBridge() override;

    void Start() override;
    void ProcessNewPlayer(const Base::Guid& sessionId, const Velmor::PropertyDictionary& properties) override;
    void ProcessPlayerDisconnected(const Base::Guid& sessionId, const Velmor::Payload& reasonPayload) override;
    void ProcessMessage(const Velmor::MessageBase& message, const Base::Guid& sessionId) override;
    bool IsGameFinished() override;
    void Cleanup() override;
    void Post(std::function<void()> work) override;

private:
    void SetUpGameModeData(int gameParametersId);
    void StartGame();
    void RunPosted();

    IRoomPropertiesContainerApi& _roomPropertiesContainer;
    IRoomContextApi& _roomContext;
    // Before the room, whose end waits for a run that may be taking from them.
    std::mutex _postedMutex;
    std::deque<std::function<void()>> _posted;
    const std::unique_ptr<Room> _room;
    int _countDownTimer = 0;
};

}  // namespace Shared::Gameplay
