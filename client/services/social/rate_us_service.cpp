/*
 * Decides when a rating request is due and reports its outcome. TryShow takes the last game from
 * the project statistics, updates a count in the settings store and, if a request is due, leaves
 * the reason in the statistics, where SendAnalytic reads it. The version last asked in is kept in
 * the store, while the last result and the last counted game live only in this object.
 */
#include "client/services/social/rate_us_service.h"

#include "client/services/analytics/analytics_service.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/engine.h"
#include "platform/application/application.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {

void RateUsService::Describe(Engine::Schema<RateUsService>& schema) {
    schema.Inject(&RateUsService::_projectStatsProvider, &RateUsService::_analyticsService,
                  &RateUsService::_application, &RateUsService::_store);
}

bool RateUsService::IsAvailable() const {
    if (_store->GetString(RATE_US_APP_VERSION_KEY) == _application->Version()) return false;
    return _lastGameResult == GameEndResult::Win || NewVersionGameCount() >= GAME_COUNT_FOR_RATE_US;
}

Base::Task<> RateUsService::TryShow() {
    // The refresh comes first because IsAvailable relies on the result and the count that it
    // updates.
    RefreshGameCount();
    if (!IsAvailable()) co_return;

    const char* occasion = _lastGameResult == GameEndResult::Win ? "after_win" : "after_three_games";
    // Must be read before the version is written below, or a first request would be labelled
    // new_version. A win on a first request gives after_win_new_player.
    const char* player = _store->HasKey(RATE_US_APP_VERSION_KEY) ? "new_version" : "new_player";
    _projectStatsProvider->SetRateUsReason(fmt::format("{}_{}", occasion, player));
    _store->SetString(RATE_US_APP_VERSION_KEY, _application->Version());
    _store->DeleteKey(VersionKey());
}

void RateUsService::SendAnalytic() {
    const EventParameters parameters{{AnalyticsParameters::SHOW_REASON, _projectStatsProvider->RateUsReason()},
                                     {AnalyticsParameters::RATE_RESULT, _projectStatsProvider->RateUsResult()},
                                     {AnalyticsParameters::IS_FEEDBACK_LEFT, 0},
                                     {AnalyticsParameters::RATE_MODE, "stars"}};
    _analyticsService->ReportEvent(AnalyticsEvents::RATE_US, parameters, /*sendDefaultParameters=*/true,
                                   /*sendBuffer=*/false);
}

// The version is part of the key, so an update counts its games separately from the previous
// version.
std::string RateUsService::VersionKey() const {
    return fmt::format("{}_{}", RATE_US_APP_VERSION_KEY, _application->Version());
}

int RateUsService::NewVersionGameCount() const {
    return _store->GetInt(VersionKey());
}

void RateUsService::RefreshGameCount() {
    std::string gameId = _projectStatsProvider->GetLastGameCycleId();
    _lastGameResult = _projectStatsProvider->LastGameResult();
    // A game is skipped if it was the last one counted, has no result, or a request is already
    // due. With a stored count of 2, another game without a win makes it 3, and the request falls
    // due.
    if (gameId.empty() || gameId == _lastGameGuid || IsAvailable() || _lastGameResult == GameEndResult::None) return;
    _store->SetInt(VersionKey(), NewVersionGameCount() + 1);
    _lastGameGuid = std::move(gameId);
}

}  // namespace Code::Services
