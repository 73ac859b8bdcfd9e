/*
 * Loads, shows and reloads full-screen ads by following the kit's callbacks. `Initialize` hooks
 * the callbacks and starts the first load; a failed load waits and tries again, and a closed or
 * undisplayable ad completes the pending show and starts the next load. `Show` hands out a task
 * whose completion source stays in the module until `CompleteShow` takes it, so one show can be
 * pending at a time. The rewarded and interstitial kinds differ in how a close becomes a result.
 */
#include "client/services/ads/ad_network_modules.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "base/time_source.h"
#include "base/type_name.h"

namespace Code::Services {
namespace {

using Platform::AdErrorCode;
using Platform::AdInfo;

// Codes not listed, including ones a newer kit may add, become `UnknownError`.
VideoShowResult ToShowResult(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill:
            return VideoShowResult::NoFill;
        case AdErrorCode::AdLoadFailed:
            return VideoShowResult::AdLoadFailed;
        case AdErrorCode::NetworkError:
            return VideoShowResult::NetworkError;
        case AdErrorCode::NetworkTimeout:
            return VideoShowResult::NetworkTimeout;
        case AdErrorCode::NoNetwork:
            return VideoShowResult::NoNetwork;
        case AdErrorCode::FullscreenAdAlreadyShowing:
            return VideoShowResult::FullscreenAdAlreadyShowing;
        case AdErrorCode::FullscreenAdNotReady:
            return VideoShowResult::FullscreenAdNotReady;
        case AdErrorCode::NoActivity:
            return VideoShowResult::NoActivity;
        case AdErrorCode::DontKeepActivitiesEnabled:
            return VideoShowResult::DontKeepActivitiesEnabled;
        default:
            return VideoShowResult::UnknownError;
    }
}

}  // namespace

AdNetworkVideoModule::AdNetworkVideoModule(Platform::IFullScreenAds& ads, std::string adUnitId)
    : _ads(ads), _adUnitId(std::move(adUnitId)) {}

void AdNetworkVideoModule::Initialize() {
    // Connected before the kind's own handlers, so that `_loaded` is already true when the
    // rewarded handler raises its ready event.
    _callbacks += _ads.Events().Loaded.Connect([this](const std::string&, const AdInfo&) {
        _retryAttempt = 0;
        _loaded = true;
    });
    // Hooked before the first load, or an answer arriving during `Load` would be missed.
    HookCallbacks();
    LoadAd();
}

void AdNetworkVideoModule::Dispose() {
    _callbacks.Clear();
    CancelTasks();
    // With nobody listening to the kit, another show would never end.
    _loaded = false;
    CompleteShow(VideoShowResult::ApplicationClosed);
}

Base::Task<VideoShowResult> AdNetworkVideoModule::Show() {
    if (_showCompletionSource) return Base::Completed(VideoShowResult::FullscreenAdAlreadyShowing);
    // Comes after the pending check, since the rewarded kind clears its reward flag here and a
    // refused second call must not wipe the reward of the ad on screen.
    OnShowStarting();
    if (!IsReady()) return Base::Completed(VideoShowResult::VideoIsNotLoaded);

    // Both the source and the task are in place before the kit is called: a callback during `Show`
    // would need the source, and may already have emptied it by the time the task is returned.
    const Base::Task<VideoShowResult> result = _showCompletionSource.emplace().GetTask();
    _ads.Show(_adUnitId);
    return result;
}

void AdNetworkVideoModule::LoadAd() {
    // The unit stops counting as ready until the kit's next `Loaded`.
    _loaded = false;
    OnLoadStarting();
    _ads.Load(_adUnitId);
}

Base::Task<> AdNetworkVideoModule::RetryLoadAd() {
    // Raised before use, so the first failure gives 1 << 1 = 2 seconds; from the sixth in a row on
    // it stays at 1 << 6 = 64.
    _retryAttempt = std::min(_retryAttempt + 1, MAX_ATTEMPTS);
    const std::chrono::seconds delay(1 << _retryAttempt);
    co_await Base::Time::Delay(delay);
    OnRetryDelayPassed(delay);
    LoadAd();
}

void AdNetworkVideoModule::CompleteShow(VideoShowResult result) {
    // The member is emptied before the result is set, so code resumed by the result finds no show
    // pending.
    if (const auto pending = std::exchange(_showCompletionSource, std::nullopt)) pending->TrySetResult(result);
}

void AdNetworkRewardedVideoModule::HookCallbacks() {
    const Platform::FullScreenAdEvents& events = _ads.Events();
    _callbacks += events.Loaded.Connect([this](const std::string&, const AdInfo& info) {
        _isReadyEvent.Raise();
        Base::Log::Info("[AdNetwork] Rewarded ad loaded: {}", info.Placement);
    });
    _callbacks += events.LoadFailed.Connect([this](const std::string&, AdErrorCode code) {
        Base::Log::Error("[AdNetwork] Rewarded ad loading failed: {}", Platform::AdErrorName(code));
        RetryLoadAd();
    });
    _callbacks += events.Displayed.Connect([](const std::string&, const AdInfo& info) {
        Base::Log::Info("[AdNetwork] Rewarded ad displayed: {}", info.Placement);
    });
    _callbacks += events.RewardReceived.Connect([this](const std::string&, const AdInfo& info) {
        Base::Log::Info("[AdNetwork] Rewarded ad reward received, placement: {}", info.Placement);
        // Kept until the ad closes, when `OnHidden` turns it into the result.
        _rewardReceived = true;
    });
    _callbacks += events.Hidden.Connect([this](const std::string&, const AdInfo& info) { OnHidden(info); });
    _callbacks += events.DisplayFailed.Connect([this](const std::string&, AdErrorCode code) { OnDisplayFailed(code); });
}

void AdNetworkRewardedVideoModule::OnLoadStarting() {
    Base::Log::Info("[AdNetwork] Start load rewarded ad.");
}

void AdNetworkRewardedVideoModule::OnRetryDelayPassed(std::chrono::milliseconds delay) {
    Base::Log::Error("[AdNetwork] Retry load rewarded ad, delay: {}", delay.count());
}

void AdNetworkRewardedVideoModule::OnShowStarting() {
    _rewardReceived = false;
    Base::Log::Info("[AdNetwork] Show rewarded ad, is ready: {}", Base::FlagText(IsReady()));
}

void AdNetworkRewardedVideoModule::OnHidden(const AdInfo& info) {
    const auto result = _rewardReceived ? VideoShowResult::SuccessfullyFinished : VideoShowResult::CanceledByUser;
    Base::Log::Info("[AdNetwork] Rewarded ad hidden: {}, placement: {}", Base::EnumName(result), info.Placement);
    CompleteShow(result);
    // If the load below fails, its retries start again at 2 seconds.
    _retryAttempt = 0;
    LoadAd();
}

void AdNetworkRewardedVideoModule::OnDisplayFailed(AdErrorCode code) {
    CompleteShow(ToShowResult(code));
    _retryAttempt = 0;
    Base::Log::Error("[AdNetwork] Rewarded failed to display: {}", Platform::AdErrorName(code));
    LoadAd();
}

// The retry count is left to the `Loaded` handler, which has set it to zero by the time an ad can
// be shown.
void AdNetworkInterstitialVideoModule::HookCallbacks() {
    const Platform::FullScreenAdEvents& events = _ads.Events();
    _callbacks += events.LoadFailed.Connect([this](const std::string&, AdErrorCode) { RetryLoadAd(); });
    _callbacks += events.Hidden.Connect([this](const std::string&, const AdInfo&) {
        CompleteShow(VideoShowResult::SuccessfullyFinished);
        LoadAd();
    });
    _callbacks += events.DisplayFailed.Connect([this](const std::string&, AdErrorCode code) {
        CompleteShow(ToShowResult(code));
        LoadAd();
    });
}

}  // namespace Code::Services
