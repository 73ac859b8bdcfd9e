#pragma once

#include <optional>
#include <string>

#include "base/task.h"
#include "client/services/ads/video_show_result.h"
#include "platform/kits/ad_kit.h"

namespace Code::Services {

/// Keeps one full-screen ad of its kind loaded, and turns the kit's callbacks into the result of a show.
/// A failed load is retried without limit, after 2, 4, 8 and at most 64 seconds.
class AdNetworkVideoModule : public Base::TaskScope {
public:
    static constexpr int MAX_ATTEMPTS = 6;

    virtual ~AdNetworkVideoModule() = default;

    void Initialize();
    /// Stops listening and retrying, and ends a pending show with `ApplicationClosed`.
    void Dispose();

    bool IsReady() const { return _loaded && _ads.IsReady(_adUnitId); }
    Base::Task<VideoShowResult> Show();

protected:
    AdNetworkVideoModule(Platform::IFullScreenAds& ads, std::string adUnitId);

    void LoadAd();
    Base::Task<> RetryLoadAd();
    /// Does nothing when no show is pending.
    void CompleteShow(VideoShowResult result);

    Platform::IFullScreenAds& _ads;
    Base::Connections _callbacks;
    int _retryAttempt = 0;

private:
    /// `Loaded` is hooked already, and its handler here runs first.
    virtual void HookCallbacks() = 0;
    virtual void OnLoadStarting() {}
    virtual void OnRetryDelayPassed(std::chrono::milliseconds /*delay*/) {}
    virtual void OnShowStarting() {}

    const std::string _adUnitId;
    std::optional<Base::CompletionSource<VideoShowResult>> _showCompletionSource;
    bool _loaded = false;
};

/// A show succeeds only when the reward has come before the ad is closed.
class AdNetworkRewardedVideoModule final : public AdNetworkVideoModule {
public:
    AdNetworkRewardedVideoModule(Platform::IAdKit& kit, std::string adUnitId)
        : AdNetworkVideoModule(kit.Rewarded(), std::move(adUnitId)) {}

    const Base::Signal<>& IsReadyEvent() const { return _isReadyEvent; }

private:
    void HookCallbacks() override;
    void OnLoadStarting() override;
    void OnRetryDelayPassed(std::chrono::milliseconds delay) override;
    void OnShowStarting() override;

    void OnHidden(const Platform::AdInfo& info);
    void OnDisplayFailed(Platform::AdErrorCode code);

    Base::Signal<> _isReadyEvent;
    bool _rewardReceived = false;
};

/// A show succeeds however early the ad is closed.
class AdNetworkInterstitialVideoModule final : public AdNetworkVideoModule {
public:
    AdNetworkInterstitialVideoModule(Platform::IAdKit& kit, std::string adUnitId)
        : AdNetworkVideoModule(kit.Interstitial(), std::move(adUnitId)) {}

private:
    void HookCallbacks() override;
};

class AdNetworkBannerModule {
public:
    AdNetworkBannerModule(Platform::IAdKit& kit, std::string adUnitId) : _kit(kit), _adUnitId(std::move(adUnitId)) {}

    void Initialize() { _kit.CreateBanner(_adUnitId, Platform::BannerPosition::TopCenter); }
    void Show() { _kit.ShowBanner(_adUnitId); }
    void Hide() { _kit.HideBanner(_adUnitId); }

private:
    Platform::IAdKit& _kit;
    const std::string _adUnitId;
};

}  // namespace Code::Services
