/*
 * Lists loot box offers and draws each one with its name, price and icons, plus an event that
 * tells whether the player can pay. The collection gets its services from the engine and hands
 * them to its views through InjectView, because the views' own Describe declares no injections. A
 * view therefore needs Inject before Set, which reads the icon configurations and both storages.
 */
#include "client/meta/shop/shop_lootbox_collection_presenter.h"

#include "client/meta/chests/holdings.h"
#include "client/network/backend/player_storage.h"
#include "client/services/economy/lootbox_opener.h"
#include "client/services/images/icon_configuration.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Meta {

using Shared::Data::ShopItem;

void LootboxShopItemPresenter::Describe(Engine::Schema<LootboxShopItemPresenter>& schema) {
    schema.Field("_label", &LootboxShopItemPresenter::_label)
        .Field("_price", &LootboxShopItemPresenter::_price)
        .Field("_lootboxIcon", &LootboxShopItemPresenter::_lootboxIcon)
        .Field("_currencyIcon", &LootboxShopItemPresenter::_currencyIcon)
        .Field("_buyButton", &LootboxShopItemPresenter::_buyButton)
        .Field("_onCanBuy", &LootboxShopItemPresenter::_onCanBuy)
        .Field("_onCanNotBuy", &LootboxShopItemPresenter::_onCanNotBuy);
}

void LootboxShopItemPresenter::Inject(Shared::Data::IStorageContainer& storageContainer,
                                      Services::ICurrencyIconConfiguration& currencyIconConfiguration,
                                      Services::ILootboxOpener& lootboxOpener,
                                      Network::IClientPlayerStorage& playerStorage,
                                      Services::ILootboxIconConfiguration& lootboxIconConfiguration) {
    _storageContainer = storageContainer;
    _currencyIconConfiguration = currencyIconConfiguration;
    _lootboxOpener = lootboxOpener;
    _playerStorage = playerStorage;
    _lootboxIconConfiguration = lootboxIconConfiguration;
}

void LootboxShopItemPresenter::OnCreate() {
    _clicked = _buyButton->OnClick().Connect([this] { OnBuyButton(); });
}

void LootboxShopItemPresenter::Set(const ShopItem& lootboxShopItem) {
    if (lootboxShopItem.ItemType != Shared::Data::GameItemType::LootBox) {
        Base::Log::Error("[{}] Not lootbox!", GetType().Name);
        return;
    }

    // The offer is copied because the button handler reads it long after this call, when the
    // caller's list may be gone. The steps below read the copy, so this has to come first.
    _shopItem = lootboxShopItem;
    _label->SetText(GetName(_shopItem->ItemId));
    _currencyIcon->SetSprite(_currencyIconConfiguration->Get(_shopItem->CurrencyId));
    _price->SetText(fmt::to_string(_shopItem->Price));
    // An id without a configured icon leaves the image with the sprite it already has.
    if (const auto icon = _lootboxIconConfiguration->TryGet(_shopItem->ItemId)) _lootboxIcon->SetSprite(*icon);
    CheckEnoughCurrency();
}

std::string LootboxShopItemPresenter::GetName(int lootBoxId) const {
    return Holdings::LootboxName(*_storageContainer, lootBoxId, GetType().Name);
}

void LootboxShopItemPresenter::CheckEnoughCurrency() {
    // Set must have accepted an offer before this runs, whether from Set itself or from a click.
    const ShopItem& offer = Base::Required(_shopItem, "The offer");
    // The quantity is converted to double for the comparison with the price. Holding exactly the
    // price is enough: 100 against a price of 100 fires _onCanBuy, while 99 fires _onCanNotBuy.
    // Offers in kReal count as affordable whatever quantity the player holds.
    const auto owned = static_cast<double>(Holdings::CurrencyQuantity(*_playerStorage, offer.CurrencyId));
    (offer.CurrencyId == CurrencyIds::kReal || owned >= offer.Price ? _onCanBuy : _onCanNotBuy).Invoke();
}

void LootboxShopItemPresenter::OnBuyButton() {
    _buyButton->SetInteractable(false);
    CheckEnoughCurrency();
}

void ShopLootboxCollectionPresenter::Describe(Engine::Schema<ShopLootboxCollectionPresenter>& schema) {
    schema.Inherit<ListPresenter>().Inject(
        &ShopLootboxCollectionPresenter::_storageContainer, &ShopLootboxCollectionPresenter::_playerStorage,
        &ShopLootboxCollectionPresenter::_lootboxOpener, &ShopLootboxCollectionPresenter::_currencyIconConfiguration,
        &ShopLootboxCollectionPresenter::_lootboxIconConfiguration);
}

void ShopLootboxCollectionPresenter::Set(const std::vector<ShopItem>& shopItems) {
    // The order matters: the list is reset before the new offers are shown, so that they replace
    // the old ones, and the empty notice is handled last, once the offers are in. An empty vector
    // just skips the loop.
    Reset();
    for (const ShopItem& shopItem : shopItems) Show(shopItem);
    ShowEmptyNotice();
}

void ShopLootboxCollectionPresenter::InjectView(LootboxShopItemPresenter& view) {
    view.Inject(*_storageContainer, *_currencyIconConfiguration, *_lootboxOpener, *_playerStorage,
                *_lootboxIconConfiguration);
}

}  // namespace Code::Meta
