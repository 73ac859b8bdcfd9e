/*
 * Turns the ad manager's readiness into one of two template events: derived panels start the watch
 * as they open, and the base ends it on close.
 */
#include "client/battle/panels/ad_offer_panel.h"

#include "client/services/ads/ad_network_manager.h"
#include "engine/engine.h"

namespace Code::Battle {

void AdOfferPanel::Describe(Engine::Schema<AdOfferPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_onAdsReady", &AdOfferPanel::_onAdsReady)
        .Field("_onLoadAds", &AdOfferPanel::_onLoadAds)
        .Inject(&AdOfferPanel::_adManager);
}

void AdOfferPanel::WatchRewardedAd() {
    // The event reports later loads, so an ad that is ready already needs this check.
    CheckRewardedAd();
    _adLoaded = _adManager->RewardedAdIsReadyEvent().Connect([this] { CheckRewardedAd(); });
}

void AdOfferPanel::CheckRewardedAd() {
    (IsRewardedAdReady(*_adManager) ? _onAdsReady : _onLoadAds).Invoke();
}

}  // namespace Code::Battle
