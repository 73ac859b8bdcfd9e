/*
 * Runs the rewarded, interstitial and banner units behind one manager and reports video requests
 * to analytics. `Initialize` waits for the kit's answer and then starts the modules once; until
 * then `IsReady` is false. A request enters through `TryShowAd`, which checks readiness, lets the
 * unit's video module play the ad and sends events that depend on the result. The rewarded
 * module's ready signal is passed on as the manager's own until `Flush` cuts the link.
 */
#include "client/services/ads/ad_network_manager.h"

#include "client/services/ads/ad_network_modules.h"
#include "client/services/ads/ad_sdk_init.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/storage/internet_connection_status_provider.h"
#include "engine/engine.h"

namespace Code::Services {
namespace {

// The banner's id also gives "unknown", as only the two video units have a type here.
const char* AdTypeOf(const std::string& adId) {
    if (adId == AdNetworkManager::REWARDED_PLACEMENT_ID) return "rewarded";
    if (adId == AdNetworkManager::INTERSTITIALS_PLACEMENT_ID) return "interstitial";
    return "unknown";
}

}  // namespace

AdNetworkManager::AdNetworkManager(Platform::IAdKit& kit)
    : _rewardedVideoModule(std::make_unique<AdNetworkRewardedVideoModule>(kit, REWARDED_PLACEMENT_ID)),
      _interstitialVideoModule(std::make_unique<AdNetworkInterstitialVideoModule>(kit, INTERSTITIALS_PLACEMENT_ID)),
      _bannerModule(std::make_unique<AdNetworkBannerModule>(kit, BANNER_PLACEMENT_ID)) {}

// Defined here, where the module types are complete, because the header only declares them and
// `unique_ptr` needs the full type to delete.
AdNetworkManager::~AdNetworkManager() = default;

void AdNetworkManager::Describe(Engine::Schema<AdNetworkManager>& schema) {
    schema.Inject(&AdNetworkManager::_initializationObject, &AdNetworkManager::_analyticsService,
                  &AdNetworkManager::_connectionStatusProvider);
}

Base::Task<bool> AdNetworkManager::Initialize() {
    if (!_initializationObject) {
        Base::Log::Error("AdSdkInit is not set in config!");
        co_return false;
    }

    // The lambda holds its own copy, so the kit's callback can complete the task whether it comes
    // during the call below or later.
    const Base::CompletionSource<> kitAnswered;
    _initializationObject->Initialize(
        [kitAnswered](const Platform::AdKitConfiguration&) { kitAnswered.TrySetResult(); });
    co_await kitAnswered.GetTask();
    OnInitializationFinish();
    co_return true;
}

void AdNetworkManager::OnInitializationFinish() {
    // A second `Initialize` ends here; hooking the modules again would handle the kit's callbacks
    // twice.
    if (std::exchange(_initialized, true)) return;
    _rewardedVideoModule->Initialize();
    _interstitialVideoModule->Initialize();
    _bannerModule->Initialize();
    _rewardedAdIsReady = _rewardedVideoModule->IsReadyEvent().Connect([this] { _rewardedAdIsReadyEvent.Raise(); });
}

// Disposing ends a show in progress with `ApplicationClosed`, so a waiting `TryShowAd` resumes and
// reports "fail".
void AdNetworkManager::Flush() {
    _rewardedAdIsReady.Disconnect();
    _rewardedVideoModule->Dispose();
    _interstitialVideoModule->Dispose();
}

bool AdNetworkManager::IsReady(const std::string& adId) const {
    const AdNetworkVideoModule* module = FindVideoModule(adId);
    return _initialized && module && module->IsReady();
}

// Both strings are taken by value because the coroutine still reads them after the ad has ended.
Base::Task<VideoShowResult> AdNetworkManager::TryShowAd(std::string adId, std::string placement) {
    if (!IsReady(adId)) {
        const auto result = VideoShowResult::VideoIsNotLoaded;
        SendAnalytics(adId, AnalyticsEvents::VIDEO_ADS_AVAILABLE, std::string(Base::EnumName(result)), placement);
        co_return result;
    }
    SendAnalytics(adId, AnalyticsEvents::VIDEO_ADS_AVAILABLE, "success", placement);

    const VideoShowResult result = co_await Show(adId);
    const bool isWatched = result == VideoShowResult::SuccessfullyFinished;
    // The result decides which events follow, so even the started event is sent after the show: a
    // watched ad gives "start" and "watched", one closed early "start" and "canceled", and a
    // display error just "fail".
    if (isWatched || result == VideoShowResult::CanceledByUser) {
        SendAnalytics(adId, AnalyticsEvents::VIDEO_ADS_STARTED, "start", placement);
        SendAnalytics(adId, AnalyticsEvents::VIDEO_ADS_WATCH, isWatched ? "watched" : "canceled", placement);
    } else {
        SendAnalytics(adId, AnalyticsEvents::VIDEO_ADS_STARTED, "fail", placement);
    }
    co_return result;
}

void AdNetworkManager::ShowBanner() {
    // The banner's unit is never ready, so in effect it is switched off.
    if (IsReady(BANNER_PLACEMENT_ID)) _bannerModule->Show();
}

void AdNetworkManager::HideBanner() {
    _bannerModule->Hide();
}

AdNetworkVideoModule* AdNetworkManager::FindVideoModule(const std::string& adId) const {
    if (adId == REWARDED_PLACEMENT_ID) return _rewardedVideoModule.get();
    if (adId == INTERSTITIALS_PLACEMENT_ID) return _interstitialVideoModule.get();
    return nullptr;
}

Base::Task<VideoShowResult> AdNetworkManager::Show(const std::string& adId) {
    if (!_initialized) return Base::Completed(VideoShowResult::ServiceIsNotInitialized);
    AdNetworkVideoModule* module = FindVideoModule(adId);
    return module ? module->Show() : Base::Completed(VideoShowResult::UnknownAdId);
}

void AdNetworkManager::SendAnalytics(const std::string& adId, const std::string& eventName, const std::string& result,
                                     const std::string& placement) const {
    const EventParameters parameters{{AnalyticsParameters::AD_TYPE, AdTypeOf(adId)},
                                     {AnalyticsParameters::PLACEMENT, placement},
                                     {AnalyticsParameters::RESULT, result},
                                     {AnalyticsParameters::CONNECTION, _connectionStatusProvider->HasConnection()}};
    _analyticsService->ReportEvent(eventName, parameters, /*sendDefaultParameters=*/true, /*sendBuffer=*/false);
}

}  // namespace Code::Services
