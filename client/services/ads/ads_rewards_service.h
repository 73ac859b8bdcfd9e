/*
 * Declares a front for ads that maps placements to ids and holds back readiness during a cooldown.
 * Callers check `IsReady`, show an ad either without a result or through an awaitable one, and
 * start a cooldown themselves with `SetCooldownTimer`. `ReadinessChangedEvent` follows the
 * cooldown alone, so a listener still has to ask `IsReady` whether an ad is loaded.
 */
#pragma once

#include <memory>
#include <string>

#include "client/services/ads/advertisement_service.h"

namespace Code::Services {

class ITimer;
class ITimerService;

enum class AdvertisementPlacement { Rewarded = 0, Interstitials = 1, Banner = 2 };

namespace AdPlacementIds {
inline constexpr const char* AD_NETWORK_REWARDED_VIDEO = "Rewarded";
inline constexpr const char* AD_NETWORK_INTERSTITIALS = "Interstitials";
inline constexpr const char* AD_NETWORK_BANNER = "BANNER";
}  // namespace AdPlacementIds

/// The `IAdvertisementService`, with a cooldown on rewarded ads.
class IAdsRewardsService {
public:
    virtual ~IAdsRewardsService() = default;

    /// False when a cooldown begins, true when it ends.
    virtual const Base::Signal<bool>& ReadinessChangedEvent() const = 0;
    /// -1 when there is no cooldown.
    virtual int CooldownSecondsRemaining() const = 0;
    virtual bool IsReady() const = 0;
    // The result is logged and not returned.
    virtual void ShowAd(AdvertisementPlacement placement) = 0;
    // Completes with the show's result, or with `Failed` when no module takes the request.
    virtual Base::Task<ShowResult> ShowAdToDoubleTimedReward(AdvertisementPlacement placement) = 0;
    virtual void SetCooldownTimer(int secondsRemain) = 0;
    virtual std::string GetAdPlacementId(AdvertisementPlacement placement) const = 0;
};

class AdsRewardsService final : public IAdsRewardsService {
public:
    static void Describe(Engine::Schema<AdsRewardsService>& schema);

    const Base::Signal<bool>& ReadinessChangedEvent() const override { return _readinessChangedEvent; }
    int CooldownSecondsRemaining() const override;
    bool IsReady() const override;
    void ShowAd(AdvertisementPlacement placement) override;
    Base::Task<ShowResult> ShowAdToDoubleTimedReward(AdvertisementPlacement placement) override;
    void SetCooldownTimer(int secondsRemain) override;
    std::string GetAdPlacementId(AdvertisementPlacement placement) const override;

private:
    void OnCooldownExpired();

    Engine::Injected<IAdvertisementService> _advertisementService;
    Engine::Injected<ITimerService> _timerService;
    Base::Signal<bool> _readinessChangedEvent;
    // Set while a cooldown runs and null otherwise.
    std::shared_ptr<ITimer> _coolDownTimer;
    // Disconnected when the timer expires, before the timer is let go.
    Base::Connection _coolDownExpired;
};

}  // namespace Code::Services
