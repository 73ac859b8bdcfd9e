/*
 * Turns actions into points and points into a level. The score service copies both tables from the
 * configuration on injection, so points can be added only after that. `AddPoints` raises the combo
 * first and then passes the new total to `SetScore`, which a reset uses too. From there the
 * handler hears of the score every time, but of the level only when it changes.
 */
#include "client/battle/score/score_service.h"

#include "client/battle/panels/player_overlay_panel.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/score/character_level_manager.h"
#include "client/battle/score/combo_service.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/engine.h"

namespace Code::Battle {

void ScoreActionInfo::Describe(Engine::Schema<ScoreActionInfo>& schema) {
    schema.Field("actionType", &ScoreActionInfo::ActionType).Field("points", &ScoreActionInfo::Points);
}

void ScoreLevelInfo::Describe(Engine::Schema<ScoreLevelInfo>& schema) {
    schema.Field("lvl", &ScoreLevelInfo::Level).Field("score", &ScoreLevelInfo::Score);
}

void ScoreConfiguration::Describe(Engine::Schema<ScoreConfiguration>& schema) {
    schema.Field("_actions", &ScoreConfiguration::_actions).Field("_levels", &ScoreConfiguration::_levels);
}

Base::OrderedMap<ScoreActionType, int> ScoreConfiguration::GetPointsByActionType() const {
    Base::OrderedMap<ScoreActionType, int> pointsByType;
    for (const auto& [type, points] : _actions) pointsByType.Add(type, points);
    return pointsByType;
}

std::map<int, int> ScoreConfiguration::GetScoreByLevel() const {
    std::map<int, int> scoreByLevel;
    for (const auto& [level, score] : _levels) scoreByLevel[level] = score;
    return scoreByLevel;
}

void ScoreHandler::Describe(Engine::Schema<ScoreHandler>& schema) {
    schema.Inject(&ScoreHandler::_panelController, &ScoreHandler::_projectStatsProvider, &ScoreHandler::_questTracker,
                  &ScoreHandler::_myRoomInfoProvider, &ScoreHandler::_levelUpHandler);
}

void ScoreHandler::OnScoreChanged(int score) {
    // The overlay may be missing; the quests get the score either way.
    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->OnScorePointsChanged(score);
    _questTracker->SetValue(Services::QuestType::Score, score);
}

void ScoreHandler::OnLevelChanged(int level) {
    if (_projectStatsProvider->GameParameterId() != Services::Project::GameParameters::SINGLE) return;
    if (const auto index = _myRoomInfoProvider->MyCharacterIndex()) _levelUpHandler->OnLevelUp(*index, level);
}

void ScoreService::Describe(Engine::Schema<ScoreService>& schema) {
    schema.Inject(&ScoreService::_configuration, &ScoreService::_comboService, &ScoreService::_scoreHandler);
}

void ScoreService::OnInjected() {
    _pointsByActionType = _configuration->GetPointsByActionType();
    _scoreByLevel = _configuration->GetScoreByLevel();
}

void ScoreService::AddPoints(ScoreActionType type) {
    const int* points = _pointsByActionType.Find(type);
    // An action without configured points neither scores nor prolongs the combo.
    if (!points) return;
    // Must come before the multiplier is read, or the first action of a run would earn nothing. At
    // 10 points, three in a row add 10, 20 and 30.
    _comboService->Increase();
    SetScore(_score + *points * _comboService->ComboValue());
}

void ScoreService::SetScore(int score) {
    _score = score;
    _scoreHandler->OnScoreChanged(score);
    RefreshLevel();
}

void ScoreService::RefreshLevel() {
    int reached = 0;
    // Goes up by level number and stops at the first threshold above the score, so thresholds must
    // not fall as levels rise. With level 1 at 0, 2 at 100 and 3 at 250, a score of 120 reaches 2.
    for (const auto& [level, threshold] : _scoreByLevel) {
        if (threshold > _score) break;
        reached = level;
    }
    // `_level` is already the new one when the handler is called. A fall, as after a reset, is
    // reported too.
    if (std::exchange(_level, reached) != reached) _scoreHandler->OnLevelChanged(reached);
}

}  // namespace Code::Battle
