/*
 * Shows ads through modules and gives their results back on the update loop. `Show` tries the
 * modules in priority order, and the first that is ready starts the ad and leaves a pending show
 * behind. The module writes its result, under a mutex, into a block shared with that pending show;
 * `OnUpdate` polls the block, runs the caller's callback and reports the outcome. `Initialize`
 * adds the service to the updates, on which this delivery depends. Engine ads are also counted per
 * local calendar day in the settings.
 */
#include "client/services/ads/advertisement_service.h"

#include <algorithm>
#include <ctime>

#include "base/numeric.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/storage/savers.h"
#include "client/services/timers/delay_awaiter.h"
#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {
namespace {

constexpr int kStartDelayMs = 2000;
// Tried in this order; the first module that is ready takes the request.
constexpr std::array kModulesByPriority{AdModuleName::EngineAds};

/// The player's calendar day, as that day's midnight.
Base::DateTime LocalToday() {
    const Base::DateTime epoch = Base::DateTime::FromCalendar({.Year = 1970});
    const std::time_t now = (Base::Time::UtcNow() - epoch) / std::chrono::seconds(1);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm` counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    return Base::DateTime::FromCalendar(
        {.Year = local.tm_year + 1900, .Month = local.tm_mon + 1, .Day = local.tm_mday});
}

void RegisterModule(AdModuleName name) {
    if (name != AdModuleName::AdNetwork)
        Base::Log::Error("Try show not AdNetwork ads! Module: {}", Base::EnumName(name));
}

const char* StateOf(ShowResult result) {
    switch (result) {
        case ShowResult::Skipped:
            return "Skipped by user";
        case ShowResult::Finished:
            return "Successful";
        default:
            return "Ads service failed";
    }
}

}  // namespace

void AdvertisementServiceConfig::Describe(Engine::Schema<AdvertisementServiceConfig>& schema) {
    schema.Field("_disabled", &AdvertisementServiceConfig::_disabled)
        .Field("_androidGameIid", &AdvertisementServiceConfig::_androidGameIid)
        .Field("_IOSGameIid", &AdvertisementServiceConfig::_IOSGameIid)
        .Field("_testMode", &AdvertisementServiceConfig::_testMode)
        .Field("_partnerAdsController", &AdvertisementServiceConfig::_partnerAdsController)
        .Field("_adNetworkTemplate", &AdvertisementServiceConfig::_adNetworkTemplate);
}

void AdvertisementService::Describe(Engine::Schema<AdvertisementService>& schema) {
    schema.Inject(&AdvertisementService::_updatingService, &AdvertisementService::_analyticsService,
                  &AdvertisementService::_delayAwaiter, &AdvertisementService::_settings);
}

Base::Task<Result> AdvertisementService::Initialize() {
    if (!_config) {
        Base::Log::Error("[AdvertisementService] Config is not set!");
        co_return Result::Fail("Config is not set!");
    }

    // A disabled service skips the counter, the delay and the updates, yet still ends up
    // initialized and reports success.
    if (!_config->Disabled()) {
        LoadDailyCounter();
        RegisterModule(AdModuleName::EngineAds);
        RegisterModule(AdModuleName::PartnerAds);
        // `IsReady` stays false during these two seconds, because `_initialized` is set last.
        co_await _delayAwaiter->Delay(kStartDelayMs);
        _updatingService->Add(this);
    }
    _initialized = true;
    co_return Result::Success();
}

void AdvertisementService::LoadDailyCounter() {
    const Base::DateTime today = LocalToday();
    const auto lastResetDate = DateTimeSaver::TryLoad(*_settings, ENGINE_ADS_DAILY_COUNT_RESET_DATE);
    // Any other date resets the count, even a later one left by a clock that was since set back: a
    // count of 7 from yesterday becomes 0, one from today stays 7.
    if (!lastResetDate || lastResetDate->Date() != today) {
        DateTimeSaver::Save(*_settings, ENGINE_ADS_DAILY_COUNT_RESET_DATE, today);
        _settings->SetInt(ENGINE_ADS_DAILY_COUNT, 0);
    }
    _engineAdsShowsCounter = _settings->GetInt(ENGINE_ADS_DAILY_COUNT);
}

bool AdvertisementService::IsReady(const std::string& placementId, AdModuleName moduleName) const {
    if (!_initialized) return false;
    if (moduleName == AdModuleName::Undefined) {
        // `Undefined` means any module; with none present the answer is false.
        return std::ranges::any_of(_modules, [&](const auto& entry) { return entry.second->IsReady(placementId); });
    }

    const auto* module = _modules.Find(moduleName);
    // A missing module is logged when asked for by name, and counts as not ready.
    if (!module) Base::Log::Error("[AdvertisementService] Module '{}' not found!", Base::EnumName(moduleName));
    return module && (*module)->IsReady(placementId);
}

void AdvertisementService::Show(const std::string& placementId, ShowCallback callback) {
    Base::Log::Info("Try show Ads: {}", placementId);
    for (const AdModuleName moduleName : kModulesByPriority) {
        if (!TryShow(moduleName, callback, placementId)) continue;
        const EventParameters parameters{{AnalyticsParameters::STATE, "Start"},
                                         {AnalyticsParameters::AD_PLACEMENT, placementId}};
        _analyticsService->ReportEvent(AnalyticsEvents::SHOW_AD, parameters, /*sendDefaultParameters=*/true,
                                       /*sendBuffer=*/false);
        return;
    }
    // No module took the request, so the callback runs here, before `Show` returns, and not from
    // `OnUpdate`.
    if (callback) callback(ShowResult::Failed);
}

bool AdvertisementService::TryShow(AdModuleName moduleName, const ShowCallback& callback,
                                   const std::string& placementId) {
    const auto* module = _modules.Find(moduleName);
    if (!module || !(*module)->IsReady(placementId)) return false;

    Base::Log::Info("Show Ads: {}", placementId);
    // The module's callback holds just this block and not the service, so an answer can arrive at
    // any later time without touching the service.
    const auto answer = std::make_shared<Answer>();
    // Stored before the module starts, so an answer given inside its `Show` is already waiting at
    // the next update.
    _pendingShow = PendingShow{moduleName, placementId, callback, answer};
    (*module)->Show(placementId, [answer](ShowResult result) {
        const std::scoped_lock lock(answer->Mutex);
        answer->Result = result;
    });

    if (moduleName == AdModuleName::EngineAds) {
        // Counts shows started, whatever their result; at the largest int the count stays there
        // and does not overflow.
        _engineAdsShowsCounter = Base::SaturatingAdd(_engineAdsShowsCounter, 1);
        _settings->SetInt(ENGINE_ADS_DAILY_COUNT, _engineAdsShowsCounter);
    }
    return true;
}

void AdvertisementService::OnUpdate(float /*deltaTime*/) {
    if (!_pendingShow) return;
    std::unique_lock lock(_pendingShow->Outcome->Mutex);
    const std::optional<ShowResult> result = _pendingShow->Outcome->Result;
    // Released before the callback, which may take long, and before `show` below can drop the last
    // reference to the mutex.
    lock.unlock();
    if (!result) return;

    // Taken first: the callback may ask for the next ad.
    const PendingShow show = *std::exchange(_pendingShow, std::nullopt);
    if (show.Callback) show.Callback(*result);
    const EventParameters parameters{{AnalyticsParameters::STATE, StateOf(*result)},
                                     {AnalyticsParameters::AD_PLACEMENT, show.Placement},
                                     {AnalyticsParameters::AD_MODULE, std::string(Base::EnumName(show.Module))}};
    _analyticsService->ReportEvent(AnalyticsEvents::SHOW_AD, parameters, /*sendDefaultParameters=*/true,
                                   /*sendBuffer=*/false);
}

}  // namespace Code::Services
