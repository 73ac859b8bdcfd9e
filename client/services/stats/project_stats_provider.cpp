/*
 * Holds the store-backed half of the provider: reads fill a cached copy on demand, and writes
 * change the copy first and then the store.
 */
#include "client/services/stats/project_stats_provider.h"

#include "client/services/analytics/analytics_service.h"
#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {

void ProjectStatsProvider::Describe(Engine::Schema<ProjectStatsProvider>& schema) {
    schema.Inject(&ProjectStatsProvider::_analytics, &ProjectStatsProvider::_store);
}

std::string ProjectStatsProvider::GetLastGameCycleId() {
    if (_lastGameCycleId.empty()) _lastGameCycleId = _store->GetString(kGameCycleIdKey);
    return _lastGameCycleId;
}

void ProjectStatsProvider::SetGameCycleId(std::string gameCycleId) {
    _lastGameCycleId = std::move(gameCycleId);
    // The argument has been moved from by now, so the store must be given the field.
    _store->SetString(kGameCycleIdKey, _lastGameCycleId);
}

int ProjectStatsProvider::Read(StoredCounter& counter) const {
    // A cached 5 is returned without asking the store, while a count of 0 is looked up again at
    // each call.
    if (counter.Cached <= 0) counter.Cached = _store->GetInt(counter.Key);
    return counter.Cached;
}

void ProjectStatsProvider::Write(StoredCounter& counter, int value) const {
    counter.Cached = value;
    _store->SetInt(counter.Key, value);
    _store->Save();
    _analytics->SetDefaultParameter(std::string(counter.AnalyticsParameter), value);
}

}  // namespace Code::Services
