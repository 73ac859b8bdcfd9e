/*
 * Follows a battle through its rounds: a spawn opens a round, a death or the battle's finish
 * closes it. Round numbers, times and results are written to the project's statistics first, and
 * the analytics events are then built by reading them back, so the writes have to come before the
 * reports. A start event goes out for each round, but a finish event only when the whole battle
 * ends.
 */
#include "client/battle/game_loop/game_loop_processor.h"

#include "base/numeric.h"
#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/finish/game_stats_provider.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/score/score_service.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/services/analytics/analytics_names.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/probes/fps_provider.h"
#include "client/services/probes/ping_provider.h"
#include "client/services/stages/current_stage_provider.h"
#include "client/services/stats/project_stats_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Code::Battle {

using namespace Services;

void GameLoopProcessor::Describe(Engine::Schema<GameLoopProcessor>& schema) {
    using Self = GameLoopProcessor;
    schema.Inject(&Self::_projectStatsProvider, &Self::_analyticsService, &Self::_pingProvider, &Self::_fpsProvider,
                  &Self::_currentStageProvider, &Self::_selectedCharacterProvider, &Self::_storageContainer,
                  &Self::_repositoryContainer, &Self::_playerCharacterStatsProvider, &Self::_myRoomInfoProvider,
                  &Self::_gameStatsProvider, &Self::_scoreService, &Self::_activeBossProvider, &Self::_clock);
}

void GameLoopProcessor::OnFistPlayerSpawned() {
    // Raised before StartRound, whose start event sends this count as the game number.
    _projectStatsProvider->SetGameCycleCount(_projectStatsProvider->GetGameCycleCount() + 1);
    // Refilled here and not in OnPlayerRespawn, so the allowance covers the battle as a whole.
    _playerCharacterStatsProvider->SetFreeRespawns(Shared::Data::StorageHelpers::GetParameterValue<int>(
        *_storageContainer->RequireStorage(), GlobalParameterNames::FREE_RESPAWN_COUNT));
    _projectStatsProvider->SetGameStarted(true);
    StartRound(1);
}

void GameLoopProcessor::OnPlayerRespawn() {
    // A respawn during round 2 opens round 3.
    StartRound(_projectStatsProvider->CurrentRoundCount() + 1);
}

void GameLoopProcessor::OnPlayerDie() {
    // Closes the round but leaves the probes running and the game marked as started, and sends no
    // event. If the battle then finishes without a respawn, OnGameFinish overwrites this time,
    // result and reason.
    FinishRound(GameEndResult::Lose, GameFinishReason::GameFinished);
}

Base::Task<> GameLoopProcessor::OnGameFinish(GameEndResult result, GameFinishReason reason) {
    _pingProvider->Stop();
    _fpsProvider->Stop();
    FinishRound(result, reason);
    _projectStatsProvider->SetGameStarted(false);
    // Has to follow FinishRound, because the report takes the duration, result and reason from the
    // statistics.
    ReportLevelFinish();
    co_return;
}

int GameLoopProcessor::GetPlayerChests() const {
    if (!_myRoomInfoProvider->MyCharacterIndex()) Base::Log::Error("[GameLoopProcessor] No player character index!");
    return 0;
}

void GameLoopProcessor::StartRound(int number) {
    _projectStatsProvider->SetCurrentRoundNumber(number);
    // FinishRound reads the same clock for the other end of the round.
    _projectStatsProvider->SetRoundStartTime(_clock->Time());
    // Stands until a death record says otherwise.
    _gameStatsProvider->SetMyDeadReason(Shared::Data::DeadReason::Disconnect);
    ReportLevelStart();
}

void GameLoopProcessor::FinishRound(GameEndResult result, GameFinishReason reason) {
    _projectStatsProvider->SetRoundFinishedTime(_clock->Time());
    _projectStatsProvider->SetLastGameResult(result);
    _projectStatsProvider->SetGameFinishReason(reason);
}

void GameLoopProcessor::ReportLevelStart() const {
    using namespace AnalyticsParameters;
    // A battle with two respawns sends three of these events, all with the same game number, and
    // the round number is not among the parameters.
    const EventParameters parameters{
        {GAME_NUMBER, _projectStatsProvider->GetGameCycleCount()},
        {PLAYERS_AMOUNT, PlayerCount()},
        {STAGE, StageNumber()},
        {TYPE_GAME, GameType()},
    };
    _analyticsService->ReportEvent(AnalyticsEvents::LEVEL_START, parameters, /*sendDefaultParameters=*/true,
                                   /*sendBuffer=*/false);
}

void GameLoopProcessor::ReportLevelFinish() const {
    using namespace AnalyticsParameters;
    IProjectStatsProvider& stats = *_projectStatsProvider;
    // The duration loses its fraction, so 92.7 is sent as 92. Result and reason travel as the
    // names of their enumerators, so renaming one changes what analytics receives.
    const EventParameters parameters{
        {GAME_NUMBER, stats.GetGameCycleCount()},
        {PLAYERS_AMOUNT, PlayerCount()},
        {DURATION, Base::Truncate(stats.LastRoundDuration())},
        {RESULT, std::string(Base::EnumName(stats.LastGameResult()))},
        {IS_BOSS, _activeBossProvider->HasBoss()},
        {FINISH_REASON, std::string(Base::EnumName(stats.LastGameFinishReason()))},
        {POINTS, _scoreService->Score()},
        // The back end's reports expect the median under this name.
        {AVG_PING, _pingProvider->GetMedianPing()},
        {AVG_FPS, _fpsProvider->GetFromStartAvgFps()},
        {MAX_PING, _pingProvider->MaxPing()},
        {SPIKES, _fpsProvider->GetAvgSpikePerMinute()},
        {STAGE, StageNumber()},
        {TYPE_GAME, GameType()},
    };
    _analyticsService->ReportEvent(AnalyticsEvents::LEVEL_FINISH, parameters, /*sendDefaultParameters=*/true,
                                   /*sendBuffer=*/false);
}

int GameLoopProcessor::PlayerCount() const {
    // Counted when the report is built, so the start and the finish of one battle may give
    // different numbers.
    return _repositoryContainer->PlayerRepository().GetAll().Count();
}

int GameLoopProcessor::StageNumber() const {
    // Reads the stage family of the selected character, which GameFinishService::Win raises only
    // after the finish has been reported.
    return _currentStageProvider->Get(_selectedCharacterProvider->StageType());
}

std::string GameLoopProcessor::GameType() const {
    switch (_projectStatsProvider->GameParameterId()) {
        case Project::GameParameters::MULTIPLAYER:
            return "online";
        case Project::GameParameters::SINGLE:
            return "single";
        // A game parameter without a case of its own, such as one added later, is reported under
        // this name.
        default:
            return "NONE";
    }
}

}  // namespace Code::Battle
