/*
 * Declares the interface through which game code asks for ads by unit id, and the manager that
 * carries it out with one module per unit. Callers check `IsReady` or wait for
 * `RewardedAdIsReadyEvent`, then await `TryShowAd` for the result. `Initialize` must come first,
 * since no unit counts as ready until the kit has answered.
 */
#pragma once

#include <memory>
#include <string>

#include "base/signal.h"
#include "client/services/ads/video_show_result.h"
#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"

namespace Platform {
class IAdKit;
}

namespace Code::Services {

class AdNetworkBannerModule;
class AdNetworkInterstitialVideoModule;
class AdNetworkRewardedVideoModule;
class AdNetworkVideoModule;
class AdSdkInit;
class IAnalyticsService;
class IInternetConnectionStatusProvider;

/// Ads by their unit, one of `AdNetworkManager`'s three ids.
class IAdNetworkManager : public IInitializable {
public:
    // Can be raised many times, as a new rewarded ad is loaded after each one shown.
    virtual const Base::Signal<>& RewardedAdIsReadyEvent() const = 0;
    // False, without an error, for an unknown id.
    virtual bool IsReady(const std::string& adId) const = 0;
    /// Completes when the ad is gone, or at once when none is ready. `placement` says why, for analytics only.
    virtual Base::Task<VideoShowResult> TryShowAd(std::string adId, std::string placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

class AdNetworkManager final : public IAdNetworkManager, public Base::TaskScope {
public:
    static constexpr const char* REWARDED_PLACEMENT_ID = "c3d2e1f0a9b8c7d6";
    static constexpr const char* INTERSTITIALS_PLACEMENT_ID = "a1f0e9d8c7b6a5f4";
    static constexpr const char* BANNER_PLACEMENT_ID = "b2e1d0c9f8a7b6e5";

    static constexpr const char* BANNER_IS_ON_PARAMETER_NAME = "IsAdBannerOn";
    static constexpr const char* ADS_AVAILABILITY_INTERVAL_PARAMETER_NAME = "AdsAvailabilityInterval";

    // Keeps references into `kit`, which must outlive the manager.
    explicit AdNetworkManager(Platform::IAdKit& kit);
    ~AdNetworkManager() override;

    static void Describe(Engine::Schema<AdNetworkManager>& schema);

    /// Waits for the kit without a time-out.
    Base::Task<bool> Initialize() override;
    void Flush() override;

    const Base::Signal<>& RewardedAdIsReadyEvent() const override { return _rewardedAdIsReadyEvent; }
    bool IsReady(const std::string& adId) const override;
    Base::Task<VideoShowResult> TryShowAd(std::string adId, std::string placement) override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    void OnInitializationFinish();
    /// Null for the banner and for an unknown id.
    AdNetworkVideoModule* FindVideoModule(const std::string& adId) const;
    // Gives an uninitialized service or an unknown id back as a result rather than raising an
    // error.
    Base::Task<VideoShowResult> Show(const std::string& adId);
    void SendAnalytics(const std::string& adId, const std::string& eventName, const std::string& result,
                       const std::string& placement) const;

    Engine::Injected<AdSdkInit> _initializationObject;
    Engine::Injected<IAnalyticsService> _analyticsService;
    Engine::Injected<IInternetConnectionStatusProvider> _connectionStatusProvider;

    // The modules are made in the constructor and never replaced, so they are not null even before
    // `Initialize`; `HideBanner` relies on it.
    const std::unique_ptr<AdNetworkRewardedVideoModule> _rewardedVideoModule;
    const std::unique_ptr<AdNetworkInterstitialVideoModule> _interstitialVideoModule;
    const std::unique_ptr<AdNetworkBannerModule> _bannerModule;
    Base::Signal<> _rewardedAdIsReadyEvent;
    // The link from the rewarded module's signal to the manager's; `Flush` disconnects it before
    // disposing of the module.
    Base::Connection _rewardedAdIsReady;
    // Set once the kit has answered, just before the modules are initialized.
    bool _initialized = false;
};

inline bool IsRewardedAdReady(const IAdNetworkManager& ads) {
    return ads.IsReady(AdNetworkManager::REWARDED_PLACEMENT_ID);
}

}  // namespace Code::Services
