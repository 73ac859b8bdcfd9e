/*
 * Drives one character's card from its offers, the player's holdings and the character's status.
 * Set clears the card and takes the first offer, AddShopItem files each further one by currency,
 * and both end in RefreshStatus, which raises the events for the ad and for the character's state.
 * While the character isn't bought, RefreshStatus also has CanBuy pick the active offer, which the
 * buy button then purchases. Services must be injected before Set or OnEnable runs, as both use
 * them.
 */
#include "client/meta/shop/shop_skin_presenter.h"

#include <algorithm>

#include "client/meta/chests/holdings.h"
#include "client/meta/menu/locked_call.h"
#include "client/meta/shop/buy_skin_failed_panel.h"
#include "client/meta/shop/character_shop_service.h"
#include "client/network/backend/player_storage.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/images/icon_configuration.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

using Shared::Data::ShopItem;

void ShopSkinServices::Describe(Engine::Schema<ShopSkinServices>& schema) {
    schema.Inject(&ShopSkinServices::_selectedCharacterProvider, &ShopSkinServices::_characterShopService,
                  &ShopSkinServices::_playerStorage, &ShopSkinServices::_currencyIconConfiguration,
                  &ShopSkinServices::_characterImageProvider, &ShopSkinServices::_adManager,
                  &ShopSkinServices::_panelController);
}

void ShopSkinPresenter::Describe(Engine::Schema<ShopSkinPresenter>& schema) {
    schema.Field("_shardPriceContainer", &ShopSkinPresenter::_shardPriceContainer)
        .Field("_currentCurrencyCount", &ShopSkinPresenter::_currentCurrencyCount)
        .Field("_priceCurrencyCount", &ShopSkinPresenter::_priceCurrencyCount)
        .Field("_buyButtonCurrencyPrice", &ShopSkinPresenter::_buyButtonCurrencyPrice)
        .Field("_currencyIcon", &ShopSkinPresenter::_currencyIcon)
        .Field("_characterIcon", &ShopSkinPresenter::_characterIcon)
        .Field("_buyButtonCurrencyIcon", &ShopSkinPresenter::_buyButtonCurrencyIcon)
        .Field("_buyButton", &ShopSkinPresenter::_buyButton)
        .Field("_adsButton", &ShopSkinPresenter::_adsButton)
        .Field("_installButton", &ShopSkinPresenter::_installButton)
        .Field("_cantBuyButton", &ShopSkinPresenter::_cantBuyButton)
        .Field("_onCanBuy", &ShopSkinPresenter::_onCanBuy)
        .Field("_onNotEnoughCurrency", &ShopSkinPresenter::_onNotEnoughCurrency)
        .Field("_onBoughtAndNotAvaible", &ShopSkinPresenter::_onBoughtAndNotAvaible)
        .Field("_onAvailable", &ShopSkinPresenter::_onAvailable)
        .Field("_onSelected", &ShopSkinPresenter::_onSelected)
        .Field("_adsNotReadyEvent", &ShopSkinPresenter::_adsNotReadyEvent)
        .Field("_adsReadyEvent", &ShopSkinPresenter::_adsReadyEvent);
}

void ShopSkinPresenter::OnCreate() {
    _clicks += _buyButton->OnClick().Connect([this] { OnBuyButton(); });
    _clicks += _adsButton->OnClick().Connect([this] { OnAdsButton(); });
    _clicks += _installButton->OnClick().Connect([this] { OnInstallButton(); });
    _clicks += _cantBuyButton->OnClick().Connect([this] { OnCantBuyButton(); });
}

// Clicks are connected once in OnCreate, but this one at every enable, since OnDisable drops it.
// It raises just the ready event; a return to not ready shows at the next RefreshStatus.
void ShopSkinPresenter::OnEnable() {
    _adReady = _adManager->RewardedAdIsReadyEvent().Connect([this] { _adsReadyEvent.Invoke(); });
}

// The old offers go first, so that a reused card doesn't keep those of the previous character. The
// id must be set before AddShopItem, whose status refresh looks the character up by it.
void ShopSkinPresenter::Set(const ShopItem& shopItem) {
    Reset();
    _characterId = shopItem.ItemId;
    _characterIcon->SetSprite(_characterImageProvider->GetLarge(_characterId));
    AddShopItem(shopItem);
}

void ShopSkinPresenter::Reset() {
    _shardShopItem = _adCurrencyShopItem = _moneyShopItem = _realShopItem = _activeShopItem = std::nullopt;
}

// The offer's character is not compared with the card's, so the caller must pass offers for the
// same character, as the list does by grouping on ItemId.
void ShopSkinPresenter::AddShopItem(const ShopItem& shopItem) {
    Offer& slot = SlotOf(shopItem.CurrencyId);
    slot = shopItem;
    // The slot's address tells the kind of offer. Shard and ad offers share one price display, so
    // the one added last is shown.
    if (&slot == &_shardShopItem || &slot == &_adCurrencyShopItem) RefreshShardPriceContainer(shopItem);
    RefreshStatus();
}

// A currency other than ad, real and money falls through to the shard slot, so all such currencies
// share that one slot.
ShopSkinPresenter::Offer& ShopSkinPresenter::SlotOf(int currencyId) {
    if (currencyId == CurrencyIds::kAd) return _adCurrencyShopItem;
    if (currencyId == CurrencyIds::kReal) return _realShopItem;
    return currencyId == CurrencyIds::kMoney ? _moneyShopItem : _shardShopItem;
}

std::int64_t ShopSkinPresenter::GetPlayerCurrentCurrencyCount(int currencyId) const {
    return Holdings::CurrencyQuantity(*_playerStorage, currencyId);
}

void ShopSkinPresenter::RefreshShardPriceContainer(const ShopItem& shopItem) {
    const auto owned = static_cast<float>(GetPlayerCurrentCurrencyCount(shopItem.CurrencyId));
    _priceCurrencyCount->SetText(fmt::to_string(shopItem.Price));
    _currencyIcon->SetSprite(_currencyIconConfiguration->Get(shopItem.CurrencyId));
    // The count stops at the price: with a price of 50, owning 20 shows 20 and owning 70 shows 50.
    // A negative quantity shows 0.
    _currentCurrencyCount->SetText(fmt::to_string(std::max(0.0f, std::min(owned, shopItem.Price))));
}

void ShopSkinPresenter::RefreshStatus() {
    (IsRewardedAdReady(*_adManager) ? _adsReadyEvent : _adsNotReadyEvent).Invoke();
    _shardPriceContainer->SetActive(_shardShopItem || _adCurrencyShopItem);

    const CharacterStatus status = _characterShopService->GetStatusCharacter(_characterId);
    // Being selected outranks the status, so a selected character that is also available raises
    // the selected event and not the available one.
    if (_characterId == _selectedCharacterProvider->SelectedCharacterId()) {
        _onSelected.Invoke();
    } else if (status == CharacterStatus::Available) {
        _onAvailable.Invoke();
    } else if (status == CharacterStatus::BoughtAndNotAvailable) {
        _onBoughtAndNotAvaible.Invoke();
    } else if (status == CharacterStatus::NotBought) {
        (CanBuy() ? _onCanBuy : _onNotEnoughCurrency).Invoke();
    }
}

// Offers are tried in the order shard, ad, money, real. With 20 shards against a price of 50 and
// 300 money against 100, the shard price is written first, then overwritten by 100, and the money
// offer becomes active.
bool ShopSkinPresenter::CanBuy() {
    _activeShopItem.reset();
    for (const Offer& offer : {_shardShopItem, _adCurrencyShopItem, _moneyShopItem, _realShopItem}) {
        if (!offer) continue;
        _buyButtonCurrencyIcon->SetSprite(_currencyIconConfiguration->Get(offer->CurrencyId));
        _buyButtonCurrencyPrice->SetText(fmt::to_string(offer->Price));
        if (IsAffordable(*offer)) {
            _activeShopItem = offer;
            return true;
        }
    }
    return false;
}

bool ShopSkinPresenter::IsAffordable(const ShopItem& shopItem) const {
    if (shopItem.CurrencyId == CurrencyIds::kReal) return true;
    // Money can come back without a value, which fails even a price of 0, whereas the other
    // currencies read a missing line as 0. Owning exactly the price is enough.
    const std::optional<std::int64_t> owned = shopItem.CurrencyId == CurrencyIds::kMoney
                                                  ? Holdings::WalletLineQuantity(*_playerStorage, shopItem.CurrencyId)
                                                  : GetPlayerCurrentCurrencyCount(shopItem.CurrencyId);
    return owned && shopItem.Price <= static_cast<double>(*owned);
}

void ShopSkinPresenter::OnBuyButton() {
    // The offer is the one that the last CanBuy pass left active, the same pass that wrote the
    // button's icon and price.
    LockedCall(*this, _buyButton, [this] {
        return _characterShopService->BuyCharacter(Base::Required(_activeShopItem, "An affordable offer"),
                                                   /*needWatchAdForGet=*/true);
    });
}

Base::Task<> ShopSkinPresenter::OnAdsButton() {
    if (co_await LockedCall(*this, _adsButton, [this] { return _characterShopService->GetCharacter(_characterId); })) {
        RefreshStatus();
    }
}

void ShopSkinPresenter::OnInstallButton() {
    _selectedCharacterProvider->SelectCharacter(_characterId, "shop");
}

void ShopSkinPresenter::OnCantBuyButton() {
    _panelController->Open<BuySkinFailedPanel>(/*isInStack=*/true);
}

}  // namespace Code::Meta
