/*
 * Takes the battle scene from the loading screen to a running game. `Initialize` connects to a
 * room with retries, then starts the battle under a time limit, and shows the disconnect panel if
 * either fails. The start fills the repositories, brings up the room flow and the gameplay
 * services, and then sets the boss or quest and clears the scores. Errors travel as exceptions or
 * false results up to `Initialize`, which hides the loader on every outcome it handles. The time
 * limit covers the start alone, not the connecting.
 */
#include "client/battle/scene/game_scene_controller.h"

#include "base/log.h"
#include "base/numeric.h"
#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/effects/item_picked_up_handler.h"
#include "client/battle/finish/game_finish_service.h"
#include "client/battle/game_loop/attack_handler.h"
#include "client/battle/panels/disconnect_panel.h"
#include "client/battle/quests/quest_giver.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/room_flow_controller.h"
#include "client/battle/scene/connected_status_refresher.h"
#include "client/battle/score/combo_service.h"
#include "client/battle/score/score_service.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/battle/updates/scene_object_processors.h"
#include "client/network/backend/app_meta_peer.h"
#include "client/network/backend/client_storage_container.h"
#include "client/network/backend/player_storage.h"
#include "client/network/discovery/routes_container.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/room/room_api.h"
#include "client/network/room/session_provider.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/probes/fps_provider.h"
#include "client/services/probes/ping_provider.h"
#include "client/services/stages/active_stage_service.h"
#include "client/services/start/file_storage_provider.h"
#include "client/services/stats/project_stats_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/container/container.h"
#include "shared/model/profile/player.h"

namespace Code::Battle {

using Services::Result;
namespace Steps = Services::BattleLoadingStepNames;

namespace {

// The pause between two attempts to connect.
constexpr std::chrono::milliseconds kRetryDelay{1000};
/// From joining the room to the own character's first step: a room that answers slowly, wrongly or not at all must
/// not keep the player on the loading screen. A bad network takes a good part of it.
constexpr std::chrono::seconds kStartLimit{30};

// Carries the result of `work`, or its exception, into `outcome`. The `TrySet` calls do nothing
// once the outcome is settled, so it may finish after `Expire` without harm.
Base::Task<> Settle(Base::TaskScope& /*scope*/, Base::Task<bool> work, Base::CompletionSource<bool> outcome) {
    try {
        outcome.TrySetResult(co_await work);
    } catch (...) {
        // Nobody awaits this task, so an exception that left it would not reach
        // `StartBattleInTime`.
        outcome.TrySetError(std::current_exception());
    }
}

// The other side of the race: it fails the outcome after the limit, unless the start has settled
// it by then.
Base::Task<> Expire(Base::TaskScope& /*scope*/, Base::CompletionSource<bool> outcome) {
    co_await Base::Time::Delay(kStartLimit);
    outcome.TrySetError(Base::Error(fmt::format("Not started {} s after joining", kStartLimit.count())));
}

}  // namespace

void GameSceneController::Describe(Engine::Schema<GameSceneController>& schema) {
    using Self = GameSceneController;
    schema.Field("_loader", &Self::_loader);
    schema.Inject(&Self::_roomApi, &Self::_connectionStatusProvider, &Self::_routesContainer, &Self::_playerStorage,
                  &Self::_appMetaPeerFactory, &Self::_sessionProvider, &Self::_storageContainer, &Self::_logger);
    schema.Inject(&Self::_analyticsService, &Self::_selectedCharacterProvider, &Self::_pingProvider,
                  &Self::_fpsProvider, &Self::_activeStageService, &Self::_projectStatsProvider,
                  &Self::_fileStorageProvider, &Self::_panelController);
    schema.Inject(&Self::_roomFlowController, &Self::_repositoryContainer, &Self::_roomInfo,
                  &Self::_repositoryInitializedProcessor, &Self::_playerCharacterStatsProvider,
                  &Self::_itemPickedUpHandler, &Self::_questGiver, &Self::_attackHandler, &Self::_questTracker,
                  &Self::_scoreService, &Self::_comboService, &Self::_activeBossProvider, &Self::_gameFinishService,
                  &Self::_connectedStatusRefresher);
}

Base::Task<> GameSceneController::Initialize() {
    // The stats outlive a battle, and these two belong to the characters of the last one.
    _playerCharacterStatsProvider->SetInAttack(false);
    _playerCharacterStatsProvider->SetLastOwner(std::nullopt);

    // Has to be set before the first matchmaking report, which measures its waiting time from
    // here.
    _startConnectionTime = GetClock().Time();
    SendMatchmakingAnalytics("Start");
    BeginStep(Steps::MATCHMAKING_START);
    if (!co_await ConnectWithRetries()) {
        // The loader is hidden before the panel opens, so that it doesn't cover it.
        _loader->SetActive(false);
        co_await _panelController->Open<DisconnectPanel>(/*isInStack=*/false);
        SendMatchmakingAnalytics("Failed");
        co_return;
    }

    // Stays false when the start throws, so an expired limit, an error and a plain false all lead
    // to `Abandon`.
    bool started = false;
    try {
        started = co_await StartBattleInTime();
    } catch (const std::exception& error) {
        _logger->Error(fmt::format("[GameSceneController] Start-up error: {}", error.what()));
    }
    _loader->SetActive(false);
    // Stands after the handler because C++ doesn't allow `co_await` inside a catch block.
    if (!started) co_await Abandon();
}

Base::Task<bool> GameSceneController::InitializeChild() {
    // The result's message names the service that failed; the caller learns only that one did.
    const Result result = co_await InitializeServices();
    if (!result.success) _logger->Error("Service initialization fail: " + result.message);
    co_return result.success;
}

void GameSceneController::FlushChild() {
    // The room flow goes first, which stops the timer thread that sends to the room.
    _roomFlowController->Flush();
    _itemPickedUpHandler->Flush();
    _attackHandler->Flush();
}

// True after the first attempt that doesn't throw, false when the last has failed. If
// `ConnectTriesCount` were 3, there would be three attempts and two pauses.
Base::Task<bool> GameSceneController::ConnectWithRetries() {
    for (int attempt = 1;; ++attempt) {
        try {
            co_await Connect();
            co_return true;
        } catch (const std::exception& error) {
            const std::string text = fmt::format("Connect error: {}", error.what());
            // The step is the one `BeginStep` set last, so the report tells a failure while
            // refreshing the route from one while connecting.
            _analyticsService->ReportBattleProgressError(_currentBattleStep, text);
            _logger->Error(text);
        }
        // Tested after the failure, so that the last attempt isn't followed by a useless pause.
        // The pause itself is outside the handler, where `co_await` is allowed.
        if (attempt == ConnectTriesCount) co_return false;
        co_await Base::Time::Delay(kRetryDelay);
    }
}

// One attempt: it has the route, the session and the static data ready before it joins the room.
// It reports failure by throwing.
Base::Task<> GameSceneController::Connect() {
    const bool hasRoute = co_await RefreshRoute();
    const auto player = _playerStorage->Get();
    // Each attempt gets a session id of its own, so a retry doesn't reuse that of a failed one.
    _sessionProvider->SetSessionId(Base::Guid::NewGuid());
    // Without a fresh route the download isn't tried. Neither a missing route nor a failed
    // download ends the attempt: the static data then comes from the file.
    const bool downloaded = hasRoute && co_await _appMetaPeerFactory->Get().TrySetupStorage();
    if (!downloaded) SetupStorageFromFile();

    const Shared::Data::Player& me = Base::Required(player, "The player's profile");
    co_await _roomApi->Connect(_projectStatsProvider->GameParameterId(), me.StringId, me.NickName, /*onConnected=*/{},
                               _playerCharacterStatsProvider->ActiveBoosters());
}

Base::Task<bool> GameSceneController::RefreshRoute() {
    using Network::RouteRefreshingResult;
    BeginStep(Steps::REFRESH_ROUTE);
    const RouteRefreshingResult result = co_await _routesContainer->RefreshRoute();
    if (result == RouteRefreshingResult::ReceivedSuccessfully) {
        // The step moves on only with a route. Otherwise it remains `REFRESH_ROUTE`, and an error
        // later in the same attempt is reported under that.
        BeginStep(Steps::MATCHMAKING_CONNECTION);
        co_return true;
    }
    _analyticsService->ReportBattleProgressError(Steps::REFRESH_ROUTE,
                                                 result == RouteRefreshingResult::NoAvailableRoutes
                                                     ? "[GameSceneController] No available routes"
                                                     : "[GameSceneController] Can not get routes");
    co_return false;
}

void GameSceneController::SetupStorageFromFile() {
    auto storage = _fileStorageProvider->Get();
    // With neither a download nor a file there is no data to play by, so the attempt fails here,
    // and `ConnectWithRetries` logs it and may try again.
    if (!storage) throw Base::Error("Storage update error");
    _storageContainer->SetStorage(std::move(storage));
}

// Runs the start against the clock, and whichever settles the outcome first decides. Throws when
// the limit passes or the start itself throws.
Base::Task<bool> GameSceneController::StartBattleInTime() {
    // Shared by both contenders: each is given its own copy of the source, and they settle the
    // same outcome.
    const Base::CompletionSource<bool> outcome;
    Settle(_startUp, StartBattle(_startUp), outcome);
    Expire(_startUp, outcome);
    try {
        const bool started = co_await outcome.GetTask();
        // Ends the loser, here the timer. It is done on both ways out, so that neither a late
        // start nor a waiting timer goes on after the decision.
        _startUp.CancelTasks();
        co_return started;
    } catch (...) {
        _startUp.CancelTasks();
        // Passed on to `Initialize`, which logs it and abandons the battle.
        throw;
    }
}

// Runs under `_startUp`, so that cancelling that scope also ends a start that is still waiting.
Base::Task<bool> GameSceneController::StartBattle(Base::TaskScope& /*startUp*/) {
    _analyticsService->ReportBattleProgressState(Steps::REPOSITORY_CONTAINER_INITIALIZATION);
    // The repositories come before the services, which read them as they start: `PlayerManager`,
    // for one, copies the players already there.
    co_await _repositoryContainer->Initialize();
    _repositoryInitializedProcessor->Invoke();

    if (!co_await InitializeChild()) {
        constexpr const char* kError = "Gameplay services initialization error";
        Base::Log::Error("[GameSceneController] {}", kError);
        SendMatchmakingAnalytics(kError);
        co_return false;
    }
    // The probes start only after the services have, so a failed start leaves them off.
    _pingProvider->Start();
    _fpsProvider->Start();
    _analyticsService->ReportBattleProgressState(Steps::MATCHMAKING_FINISH);
    SendMatchmakingAnalytics(MATCHMAKING_SUCCESS_RESULT);
    PrepareGame();
    co_return true;
}

// Starts the gameplay services one at a time and stops at the first that fails, with its name as
// the message. Those already started are flushed later, through `Abandon`.
Base::Task<Result> GameSceneController::InitializeServices() {
    _analyticsService->ReportBattleProgressState(Steps::ROOM_FLOW_INITIALIZATION);
    // Completes only after the own character has spawned, so the services below start with the
    // room's clock and players in place.
    if (!co_await _roomFlowController->Initialize()) {
        _analyticsService->ReportBattleProgressError(Steps::ROOM_FLOW_INITIALIZATION,
                                                     "[RoomFlowController] Initialization error");
        co_return Result::Fail("[RoomFlowController]");
    }
    if (!co_await _itemPickedUpHandler->Initialize()) co_return Result::Fail("[ItemPickedUpHandler]");
    if (!co_await _questGiver->Initialize()) co_return Result::Fail("[QuestGiver]");
    if (!co_await _attackHandler->Initialize()) co_return Result::Fail("[AttackHandler]");
    co_return Result::Success();
}

void GameSceneController::PrepareGame() {
    // Only this game mode has a stage boss or quest; the others go straight to the resets.
    if (_projectStatsProvider->GameParameterId() == Services::Project::GameParameters::SINGLE) {
        const Services::StageType family = _selectedCharacterProvider->StageType();
        // An id of 0 or less means that the stage has no boss. An id of 7 sets boss 7 and no
        // quest, while 0 sets the stage's quest.
        if (const int bossId = _activeStageService->GetBossId(family); bossId > 0) {
            _activeBossProvider->SetBoss(bossId);
        } else {
            _questTracker->SetStageQuest(_activeStageService->GetQuest(family));
        }
    }
    // The scores are cleared in every mode, so nothing carries over from an earlier battle.
    _scoreService->Reset();
    _comboService->Reset();
}

// Undoes a start that failed: claims the ending, flushes the services, leaves the room and shows
// the panel.
Base::Task<> GameSceneController::Abandon() {
    // A lost connection may have opened the panel already.
    const bool isFirstEnding = _gameFinishService->TryBeginEnding();
    FlushChild();
    // The connection may be what failed, so the room is left only if the client is still in it.
    if (_connectionStatusProvider->IsConnectedToRoom()) co_await _roomApi->Disconnect();
    if (isFirstEnding) co_await _panelController->Open<DisconnectPanel>(/*isInStack=*/false);
}

// Also remembers the step, for `ConnectWithRetries` to name in its error report. Steps reported
// straight to analytics don't change it.
void GameSceneController::BeginStep(const char* step) {
    _analyticsService->ReportBattleProgressState(step);
    _currentBattleStep = step;
}

void GameSceneController::SendMatchmakingAnalytics(const std::string& result) {
    namespace Parameters = Services::AnalyticsParameters;
    const std::optional<int> playerIndex = _roomInfo->MyPlayerIndex();
    // The first player to enter has index 0 and so counts as the room's creator: 0 gives "create",
    // 3 gives "join". With no record of the own player yet, it is "unknown".
    const std::string room = !playerIndex ? "unknown" : *playerIndex > 0 ? "join" : "create";
    const Services::EventParameters parameters{
        {Parameters::WAIT_TIME, Base::Truncate(GetClock().Time() - _startConnectionTime)},
        {Parameters::ROOM, room},
        {Parameters::RESULT, result},
    };
    _analyticsService->ReportEvent(Services::AnalyticsEvents::MATCHMAKING, parameters, /*sendDefaultParameters=*/true,
                                   /*sendBuffer=*/false);
}

}  // namespace Code::Battle
