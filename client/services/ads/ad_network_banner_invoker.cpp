/*
 * Enabling the component checks the scene and the player and starts a delayed request for the
 * banner, while disabling cancels the delay and hides the banner.
 */
#include "client/services/ads/ad_network_banner_invoker.h"

#include "base/numeric.h"
#include "client/network/backend/player_storage.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "engine/engine.h"

namespace Code::Services {

void AdNetworkBannerInvoker::Describe(Engine::Schema<AdNetworkBannerInvoker>& schema) {
    schema.Field("_showDelay", &AdNetworkBannerInvoker::_showDelay)
        .Field("IsAdBannerInBattleOn", &AdNetworkBannerInvoker::_isAdBannerInBattleOn);
    schema.Inject(&AdNetworkBannerInvoker::_adManager, &AdNetworkBannerInvoker::_playerStorage,
                  &AdNetworkBannerInvoker::_customSceneManager);
}

void AdNetworkBannerInvoker::OnEnable() {
    // The flag matters in the Game scene alone; in other scenes the banner does not depend on it.
    if (_customSceneManager->CurrentScene() == CustomSceneEnum::Game && !_isAdBannerInBattleOn) return;
    const auto player = _playerStorage->Get();
    // With no stored player there is no banner either.
    if (player && !player->IsPayer) ShowAfterDelay();
}

void AdNetworkBannerInvoker::OnDisable() {
    // Cancelled before hiding, so a delay still running can't bring the banner up afterwards.
    CancelTasks();
    _adManager->HideBanner();
}

void AdNetworkBannerInvoker::OnDestroy() {
    _adManager->HideBanner();
}

Base::Task<> AdNetworkBannerInvoker::ShowAfterDelay() {
    // Seconds become whole milliseconds: 0.5 gives 500.
    co_await Base::Time::Delay(std::chrono::milliseconds(Base::Truncate(_showDelay * 1000)));
    _adManager->ShowBanner();
}

}  // namespace Code::Services
