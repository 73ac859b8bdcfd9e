/*
 * Splits the handling of a lost connection between two threads. The connection's handler only sets
 * a flag under the mutex, and `Update` takes that flag on the scene's side and ends the battle.
 * `Disconnect` marks the leaving as wanted before it asks the room to disconnect, so a report that
 * finds the mark is not counted as a loss.
 */
#include "client/battle/disconnect/disconnect_manager.h"

#include "client/battle/finish/game_finish_service.h"
#include "client/battle/game_loop/game_loop_processor.h"
#include "client/battle/panels/disconnect_panel.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/room/room_api.h"
#include "client/services/panels/panel_controller.h"
#include "engine/container/container.h"

namespace Code::Battle {

void DisconnectManager::Describe(Engine::Schema<DisconnectManager>& schema) {
    using Self = DisconnectManager;
    schema.Inject(&Self::_roomApi, &Self::_panelController, &Self::_connectionStatusProvider, &Self::_gameLoopProcessor,
                  &Self::_gameFinishService);
}

Base::Task<bool> DisconnectManager::Initialize() {
    // Captures the shared reports and not `this`, so a report that is still running when the
    // manager goes touches only memory it keeps alive itself.
    _listening = OnDisconnectedFromRoom().Connect([reports = _reports] {
        const std::scoped_lock lock(reports->Mutex);
        if (!reports->GoodDisconnected) reports->BadDisconnected = true;
    });
    co_return true;
}

void DisconnectManager::Flush() {
    _listening.Disconnect();
}

Base::Task<> DisconnectManager::Disconnect() {
    {
        const std::scoped_lock lock(_reports->Mutex);
        _reports->GoodDisconnected = true;
    }
    // Listen before looking at the status: a connection that is lost in between is then still heard of.
    const Base::CompletionSource<> reported;
    // `TrySetResult` lets a second report pass without effect.
    const Base::Connection listening = OnDisconnectedFromRoom().Connect([reported] { reported.TrySetResult(); });
    if (!_connectionStatusProvider->IsConnectedToRoom()) co_return;
    co_await _roomApi->Disconnect();
    co_await reported.GetTask();
}

Base::Signal<>& DisconnectManager::OnDisconnectedFromRoom() {
    return _connectionStatusProvider->OnDisconnectedFromRoom();
}

void DisconnectManager::Update() {
    std::unique_lock lock(_reports->Mutex);
    const bool wasLost = std::exchange(_reports->BadDisconnected, false);
    _reports->GoodDisconnected = false;
    // Released before the battle is ended, as `std::mutex` is not recursive and a report raised on
    // this thread would need it again.
    lock.unlock();
    if (wasLost) OnBadDisconnect();
}

void DisconnectManager::OnBadDisconnect() {
    // A lost connection is reported twice, and the reports may fall in different frames.
    if (!_gameFinishService->TryBeginEnding()) return;
    _gameLoopProcessor->OnGameFinish(Services::GameEndResult::Lose, Services::GameFinishReason::Disconnected);
    _panelController->Open<DisconnectPanel>(/*isInStack=*/false);
}

}  // namespace Code::Battle
