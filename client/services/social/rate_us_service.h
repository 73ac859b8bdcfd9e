#pragma once

#include <string>
#include <string_view>

#include "base/task.h"
#include "client/services/stats/game_result.h"
#include "engine/container/injected.h"

namespace Platform {
class IApplication;
class ISettingsStore;
}  // namespace Platform

namespace Code::Services {

class IAnalyticsService;
class IProjectStatsProvider;

/// Decides when to ask for a rating: once in each version, after a win or three games.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    virtual bool IsAvailable() const = 0;
    /// Counts the last game and, when it is time, records the reason and uses up this version's turn. Opens nothing.
    virtual Base::Task<> TryShow() = 0;
    /// Reports the reason and the result that the statistics hold.
    virtual void SendAnalytic() = 0;
};

class RateUsService final : public IRateUsService, public Base::TaskScope {
public:
    static constexpr std::string_view RATE_US_APP_VERSION_KEY = "rate_us_app_version";
    static constexpr int GAME_COUNT_FOR_RATE_US = 3;

    static void Describe(Engine::Schema<RateUsService>& schema);

    bool IsAvailable() const override;
    Base::Task<> TryShow() override;
    void SendAnalytic() override;

private:
    std::string VersionKey() const;
    int NewVersionGameCount() const;
    void RefreshGameCount();

    Engine::Injected<IProjectStatsProvider> _projectStatsProvider;
    Engine::Injected<IAnalyticsService> _analyticsService;
    Engine::Injected<Platform::IApplication> _application;
    Engine::Injected<Platform::ISettingsStore> _store;
    GameEndResult _lastGameResult = GameEndResult::None;
    std::string _lastGameGuid;
};

}  // namespace Code::Services
