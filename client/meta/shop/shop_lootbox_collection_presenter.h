#pragma once

#include <optional>
#include <vector>

#include "client/meta/menu/list_presenter.h"
#include "engine/data/data_event.h"
#include "shared/model/catalogue/shop.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {
class ICurrencyIconConfiguration;
class ILootboxIconConfiguration;
class ILootboxOpener;
}  // namespace Code::Services

namespace Code::Meta {

/// One offer of a loot box. Its events say whether the player can afford it.
class LootboxShopItemPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LootboxShopItemPresenter>& schema);

    void Inject(Shared::Data::IStorageContainer& storageContainer,
                Services::ICurrencyIconConfiguration& currencyIconConfiguration,
                Services::ILootboxOpener& lootboxOpener, Network::IClientPlayerStorage& playerStorage,
                Services::ILootboxIconConfiguration& lootboxIconConfiguration);
    /// An offer of anything else is logged, and leaves the view as it was.
    void Set(const Shared::Data::ShopItem& lootboxShopItem);
    /// Empty, with an error line, for an unknown id.
    std::string GetName(int lootBoxId) const;

private:
    void OnCreate() override;

    void CheckEnoughCurrency();
    /// A placeholder: it buys nothing, and leaves the button locked.
    void OnBuyButton();

    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Engine::Image> _lootboxIcon;
    Engine::Ref<Engine::Image> _currencyIcon;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::DataEvent<> _onCanBuy;
    Engine::DataEvent<> _onCanNotBuy;

    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Services::ICurrencyIconConfiguration> _currencyIconConfiguration;
    Engine::Injected<Services::ILootboxOpener> _lootboxOpener;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Services::ILootboxIconConfiguration> _lootboxIconConfiguration;

    std::optional<Shared::Data::ShopItem> _shopItem;
    Base::Connection _clicked;
};

/// Lists the offers of loot boxes as its children.
class ShopLootboxCollectionPresenter final : public ListPresenter<LootboxShopItemPresenter> {
public:
    static void Describe(Engine::Schema<ShopLootboxCollectionPresenter>& schema);

    void Set(const std::vector<Shared::Data::ShopItem>& shopItems);

private:
    void InjectView(LootboxShopItemPresenter& view) override;

    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Services::ILootboxOpener> _lootboxOpener;
    Engine::Injected<Services::ICurrencyIconConfiguration> _currencyIconConfiguration;
    Engine::Injected<Services::ILootboxIconConfiguration> _lootboxIconConfiguration;
};

}  // namespace Code::Meta
