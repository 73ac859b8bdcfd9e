#pragma once

#include "base/signal.h"
#include "client/services/panels/custom_panel_base.h"
#include "engine/container/injected.h"
#include "engine/data/data_event.h"

namespace Code::Services {
class IAdNetworkManager;
}

namespace Code::Battle {

/// A panel that offers a rewarded ad, and tells its template whether one is ready.
class AdOfferPanel : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<AdOfferPanel>& schema);

protected:
    /// Checks now, and again whenever an ad has loaded, until the panel closes.
    void WatchRewardedAd();
    void OnClose() final { _adLoaded.Disconnect(); }

    Engine::Injected<Services::IAdNetworkManager> _adManager;

private:
    void CheckRewardedAd();

    Engine::DataEvent<> _onAdsReady;
    Engine::DataEvent<> _onLoadAds;

    Base::Connection _adLoaded;
};

}  // namespace Code::Battle
