/*
 * Runs the character shop page: balances, the character offers and a button that opens a loot box
 * for an ad. Refresh redraws what depends on the player's holdings; it runs on opening, on each
 * bought event and after a successful ad collection. Handlers on the page's own controls are
 * connected in OnCreate, while those on the shop service and the ad manager live in _whileOpen,
 * from OnOpen to OnClose.
 */
#include "client/meta/shop/shop_panel.h"

#include "client/meta/chests/holdings.h"
#include "client/meta/menu/locked_call.h"
#include "client/meta/shop/character_shop_service.h"
#include "client/meta/shop/shop_skin_collection_presenter.h"
#include "client/network/backend/player_storage.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/economy/lootbox_opener.h"
#include "client/services/economy/shop_item_provider.h"
#include "client/services/economy/wallet_provider.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Meta {

void ShopPanel::Describe(Engine::Schema<ShopPanel>& schema) {
    schema.Inherit<MenuPage>()
        .Field("_collectAdButton", &ShopPanel::_collectAdButton)
        .Field("_money", &ShopPanel::_money)
        .Field("_adCurrencyValue", &ShopPanel::_adCurrencyValue)
        .Field("_adRewardAmount", &ShopPanel::_adRewardAmount)
        .Field("_shopSkinCollectionPresenter", &ShopPanel::_shopSkinCollectionPresenter)
        .Field("_scrollRect", &ShopPanel::_scrollRect)
        .Inject(&ShopPanel::_storageContainer, &ShopPanel::_playerStorage, &ShopPanel::_walletProvider,
                &ShopPanel::_shopItemProvider, &ShopPanel::_characterShopService, &ShopPanel::_adManager,
                &ShopPanel::_lootboxOpener);
}

void ShopPanel::OnCreate() {
    MenuPage::OnCreate();
    _controls += _collectAdButton->OnClick().Connect([this] { OnCollectAdButton(); });
    _controls += _scrollRect->OnValueChanged().Connect([this](Engine::Vector2 /*position*/) { _changeScroll = true; });
}

void ShopPanel::OnOpen() {
    Refresh();
    // Reset after Refresh, so that a scroll change raised while the list is being refilled doesn't
    // count.
    _changeScroll = false;
    // The reward amount has a guard of its own: if it can't be read, the failure is logged and the
    // subscriptions below are still made. A reward of 5 shows as +5.
    Base::Log::Guarded(GetType().Name, [this] {
        const int reward = Shared::Data::StorageHelpers::GetParameterValue<int>(
            *_storageContainer->RequireStorage(), Services::GlobalParameterNames::AD_REWARD_AMOUNT);
        _adRewardAmount->SetText(fmt::format("+{}", reward));
    });

    // Clearing first keeps one handler per event even if the page opens twice without closing;
    // otherwise one purchase would refresh it twice.
    _whileOpen.Clear();
    _whileOpen += _characterShopService->BoughtEvent().Connect([this] { Refresh(); });
    _whileOpen += _adManager->RewardedAdIsReadyEvent().Connect([this] { OnRewardedReady(); });
}

void ShopPanel::Refresh() {
    _adCurrencyValue->SetText(std::to_string(_walletProvider->GetWalletQuantity(CurrencyIds::kAd)));
    // A player without a wallet line for this currency sees 0.
    _money->SetText(std::to_string(Holdings::WalletLineQuantity(*_playerStorage, CurrencyIds::kMoney).value_or(0)));
    Base::Log::Guarded(GetType().Name, [this] {
        _shopSkinCollectionPresenter->Set(_shopItemProvider->Get(Shared::Data::GameItemType::Character));
    });
    // This stands outside the guard, so the ad button is updated even when the offers can't be
    // listed.
    OnRewardedReady();
}

int ShopPanel::GetPlayerIdCurrency(int currencyId) const {
    return _walletProvider->TryGetWalletId(currencyId).value_or(-1);
}

void ShopPanel::OnRewardedReady() {
    _collectAdButton->GetNode().SetActive(IsRewardedAdReady(*_adManager));
}

Base::Task<> ShopPanel::OnCollectAdButton() {
    // The balances and offers are redrawn only when the locked call yields true; otherwise the
    // page stays as it is.
    if (co_await LockedCall(*this, _collectAdButton, [this] { return _lootboxOpener->OpenAdsLootBox(); })) Refresh();
}

}  // namespace Code::Meta
