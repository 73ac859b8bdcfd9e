/*
 * Brings the room's services up one after another and then waits for the own character to spawn.
 * `InitializeChild`, reached through `RoomManagerBase::Initialize` once the client is in a room,
 * runs `InitializeServices` and then the spawn. The server's time is fetched first, since the
 * clock starts from it, and the first failure ends the sequence. Each step is reported to
 * analytics before it is tried, so the last report shows where a start-up stopped. `FlushChild`
 * undoes the start.
 */
#include "client/battle/room_flow/room_flow_controller.h"

#include "client/battle/disconnect/disconnect_manager.h"
#include "client/battle/game_loop/game_loop_processor.h"
#include "client/battle/movement_sync/character_update_manager.h"
#include "client/battle/room_flow/player_manager.h"
#include "client/battle/room_flow/server_time_manager.h"
#include "client/battle/spawning/spawn_manager.h"
#include "client/battle/updates/updates_receiver.h"
#include "client/network/room/room_api.h"
#include "client/services/analytics/analytics_service.h"
#include "engine/container/container.h"
#include "shared/model/room/bounds.h"
#include "shared/model/room/requests.h"

namespace Code::Battle {

using Services::Result;
namespace Steps = Services::RoomFlowInitializationStepNames;

namespace {

// Passed to `ICharacterUpdateManager::Start`; 50 ms makes 20 intervals a second.
constexpr int kTransformSyncIntervalMs = 50;

// One row of the start-up table: the analytics step, the name put in the failure message, and the
// service itself, which is borrowed and not owned.
struct ManagerStep {
    const char* Step;
    const char* ClassName;
    Services::IInitializable& Manager;
};

}  // namespace

void RoomFlowController::Describe(Engine::Schema<RoomFlowController>& schema) {
    using Self = RoomFlowController;
    // The base's own dependencies come through `Inherit`. `RoomApi` and `Logger`, used throughout
    // this class, are declared there.
    schema.Inherit<RoomManagerBase>().Inject(
        &Self::_serverTimeManager, &Self::_updatesReceiver, &Self::_disconnectManager, &Self::_playerManager,
        &Self::_characterUpdateManager, &Self::_spawnManager, &Self::_gameLoopProcessor, &Self::_analyticsService);
}

Base::Task<bool> RoomFlowController::InitializeChild() {
    _analyticsService->ReportRoomFlowInitializationState(Steps::SERVICES_INITIALIZATION_START);
    const Result result = co_await InitializeServices();
    if (!result.success) {
        // Analytics has had the details from `InitializeServices` where the failure arose; here it
        // goes to the log, and the caller gets just false.
        Logger->Error("Service initialization fail: " + result.message);
        co_return false;
    }
    _analyticsService->ReportRoomFlowInitializationState(Steps::SERVICES_INITIALIZATION_FINISH);
    _analyticsService->ReportRoomFlowInitializationState(Steps::SEND_SPAWN_EVENT);
    // Comes after the services are up, as what follows a spawn may need them. The game loop is
    // told only when this wait has ended.
    co_await _spawnManager->ReadyToSpawn();
    _gameLoopProcessor->OnFistPlayerSpawned();
    co_return true;
}

void RoomFlowController::FlushChild() {
    // Goes first, so that the timer thread has let go of the room before the other services are
    // flushed.
    _characterUpdateManager->Stop();
    _playerManager->Flush();
    _updatesReceiver->Flush();
    _disconnectManager->Flush();
    _spawnManager->Flush();
}

Base::Task<Result> RoomFlowController::InitializeServices() {
    _analyticsService->ReportRoomFlowInitializationState(Steps::GET_SERVER_TIME);
    // Nothing has been started yet at this point, so a missing time leaves no service running.
    const std::optional<float> serverTime = co_await GetServerTime();
    if (!serverTime) {
        constexpr const char* kError = "Server time is null!";
        _analyticsService->ReportRoomFlowInitializationError(Steps::GET_SERVER_TIME, kError);
        co_return Result::Fail(kError);
    }

    _analyticsService->ReportRoomFlowInitializationState(Steps::SERVER_TIME_MANAGER_INITIALIZATION);
    // Must precede whatever asks for the render time, which is counted from this stamp and this
    // moment.
    _serverTimeManager->Initialize(*serverTime);

    _analyticsService->ReportRoomFlowInitializationState(Steps::CHARACTER_UPDATE_MANAGER_START);
    // The timer thread may borrow the room: `FlushChild` waits for it.
    _characterUpdateManager->Start(kTransformSyncIntervalMs,
                                   [&room = *RoomApi](const Velmor::EventBase& eve) { room.SendEvent(eve); });

    // The order of the rows is the order of initialization. The array lives in the coroutine's
    // frame, so its references and names stay valid across the waits in the loop.
    const ManagerStep steps[] = {
        {Steps::PLAYER_MANAGER_INITIALIZATION, "PlayerManager", *_playerManager},
        {Steps::UPDATE_RECEIVER_INITIALIZATION, "UpdatesReceiver", *_updatesReceiver},
        {Steps::DISCONNECT_MANAGER_INITIALIZATION, "DisconnectManager", *_disconnectManager},
        {Steps::SPAWN_MANAGER_INITIALIZATION, "SpawnManager", *_spawnManager},
    };
    for (const ManagerStep& step : steps) {
        _analyticsService->ReportRoomFlowInitializationState(step.Step);
        // Each service is awaited before the next begins. If `UpdatesReceiver` gives false, the
        // result is "[UpdatesReceiver]", and the disconnect and spawn managers are not
        // initialized. `PlayerManager` and the timer stay up until `FlushChild`.
        if (co_await step.Manager.Initialize()) continue;
        _analyticsService->ReportRoomFlowInitializationError(step.Step, "Initialization error");
        co_return Result::Fail(fmt::format("[{}]", step.ClassName));
    }
    co_return Result::Success("All services initialized.");
}

Base::Task<std::optional<float>> RoomFlowController::GetServerTime() {
    const auto response = co_await TrySendRequest<Shared::Data::GetGameServerTimeResponse>(
        *this, *RoomApi, Shared::Data::GetGameServerTimeRequest());
    // A successful response isn't enough: its time must also lie within the bounds of a room's
    // time, because the whole battle clock is built on it.
    if (response.Success() && Shared::Data::Bounds::IsRoomTime(response.ServerTimeMs)) co_return response.ServerTimeMs;
    // Two causes share this log line: a time out of bounds, which is printed, and a failed
    // request, which has its own message.
    Logger->Error(response.Success()
                      ? fmt::format("GetGameServerTimeResponse error: {} is no time of a room", response.ServerTimeMs)
                      : "GetGameServerTimeResponse error: " + response.Message);
    co_return std::nullopt;
}

}  // namespace Code::Battle
