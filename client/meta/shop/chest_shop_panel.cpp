/*
 * Shows the ad currency and loot box counts, lists the loot box offers, and signals whether a
 * rewarded ad is ready. OnOpen fills the page and then subscribes to the ad manager; OnClose drops
 * that subscription, so readiness is followed only while the page is open.
 */
#include "client/meta/shop/chest_shop_panel.h"

#include "client/meta/chests/holdings.h"
#include "client/meta/chests/win_streak_chest.h"
#include "client/meta/shop/shop_lootbox_collection_presenter.h"
#include "client/network/backend/player_storage.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/economy/shop_item_provider.h"
#include "client/services/economy/wallet_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void ChestShopPanel::Describe(Engine::Schema<ChestShopPanel>& schema) {
    schema.Inherit<MenuPage>()
        .Field("_lootboxCollectionPresenter", &ChestShopPanel::_lootboxCollectionPresenter)
        .Field("_lootboxeAmount", &ChestShopPanel::_lootboxeAmount)
        .Field("_adCurrencyCount", &ChestShopPanel::_adCurrencyCount)
        .Field("_winStreakChest", &ChestShopPanel::_winStreakChest)
        .Field("_onAdsReady", &ChestShopPanel::_onAdsReady)
        .Field("_onLoadAds", &ChestShopPanel::_onLoadAds)
        .Inject(&ChestShopPanel::_shopItemProvider, &ChestShopPanel::_adManager, &ChestShopPanel::_walletProvider,
                &ChestShopPanel::_playerStorage);
}

void ChestShopPanel::OnOpen() {
    Refresh();
    _adReady = _adManager->RewardedAdIsReadyEvent().Connect([this] { CheckAdsReady(); });
    // The event covers only ads that become ready from now on, so the current state has to be read
    // once by hand.
    CheckAdsReady();
}

void ChestShopPanel::Refresh() {
    _adCurrencyCount->SetText(std::to_string(_walletProvider->GetWalletQuantity(CurrencyIds::kAd)));
    RefreshBoxesAmount();
    // Both counts are written before this guarded step, so they are up to date even when listing
    // the offers fails.
    Base::Log::Guarded(GetType().Name, [this] {
        _lootboxCollectionPresenter->Set(_shopItemProvider->Get(Shared::Data::GameItemType::LootBox));
    });
}

void ChestShopPanel::RefreshBoxesAmount() {
    _lootboxeAmount->SetText(std::to_string(Holdings::LootboxAmount(*_playerStorage)));
}

// One of the two events fires on each check, never both, so listeners can treat them as opposite
// states.
void ChestShopPanel::CheckAdsReady() {
    (IsRewardedAdReady(*_adManager) ? _onAdsReady : _onLoadAds).Invoke();
}

}  // namespace Code::Meta
