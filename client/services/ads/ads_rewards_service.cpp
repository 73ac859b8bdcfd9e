/*
 * Passes ad requests on to the advertisement service and adds a cooldown kept in a timer.
 * `SetCooldownTimer` starts the timer and announces that ads are not ready; its expiry drops the
 * timer and announces the opposite. While the timer has time left `IsReady` is false, whatever the
 * modules say.
 */
#include "client/services/ads/ads_rewards_service.h"

#include <thread>

#include "client/services/timers/timer_manager.h"
#include "engine/engine.h"

namespace Code::Services {

void AdsRewardsService::Describe(Engine::Schema<AdsRewardsService>& schema) {
    schema.Inject(&AdsRewardsService::_advertisementService, &AdsRewardsService::_timerService);
}

int AdsRewardsService::CooldownSecondsRemaining() const {
    return _coolDownTimer ? _coolDownTimer->SecondsRemaining() : -1;
}

bool AdsRewardsService::IsReady() const {
    // `Undefined` asks whether any module has the ad; with no timer the remaining time is -1,
    // which passes the cooldown test.
    return _advertisementService->IsReady(AdPlacementIds::AD_NETWORK_REWARDED_VIDEO, AdModuleName::Undefined) &&
           CooldownSecondsRemaining() <= 0;
}

void AdsRewardsService::ShowAd(AdvertisementPlacement placement) {
    _advertisementService->Show(GetAdPlacementId(placement), [placement](ShowResult result) {
        Base::Log::Info("[SHOW_AD] Placement: {}, result: {}, thread: {}", Base::EnumName(placement),
                        Base::EnumName(result), std::hash<std::thread::id>()(std::this_thread::get_id()));
    });
}

Base::Task<ShowResult> AdsRewardsService::ShowAdToDoubleTimedReward(AdvertisementPlacement placement) {
    // Shared with the callback by copy, so the task can still complete after this method has
    // returned.
    const Base::CompletionSource<ShowResult> shown;
    _advertisementService->Show(GetAdPlacementId(placement), [placement, shown](ShowResult result) {
        Base::Log::Error("[AdsRewardsService] Placement: {}, result: {}", Base::EnumName(placement),
                         Base::EnumName(result));
        shown.TrySetResult(result);
    });
    return shown.GetTask();
}

void AdsRewardsService::SetCooldownTimer(int secondsRemain) {
    // Zero or less is ignored and leaves a running cooldown as it is.
    if (secondsRemain <= 0) return;
    _coolDownTimer = _timerService->StartTimer<Timer>(static_cast<float>(secondsRemain));
    _coolDownExpired = _coolDownTimer->ExpiredEvent().Connect([this](ITimer&) { OnCooldownExpired(); });
    _readinessChangedEvent.Raise(false);
}

void AdsRewardsService::OnCooldownExpired() {
    _coolDownExpired.Disconnect();
    // Cleared before the event, so a handler that asks `IsReady` no longer sees the cooldown.
    _coolDownTimer = nullptr;
    _readinessChangedEvent.Raise(true);
}

std::string AdsRewardsService::GetAdPlacementId(AdvertisementPlacement placement) const {
    switch (placement) {
        case AdvertisementPlacement::Banner:
            return AdPlacementIds::AD_NETWORK_BANNER;
        case AdvertisementPlacement::Interstitials:
            return AdPlacementIds::AD_NETWORK_INTERSTITIALS;
        // Values outside the enum also fall back to the rewarded video.
        default:
            return AdPlacementIds::AD_NETWORK_REWARDED_VIDEO;
    }
}

}  // namespace Code::Services
