#pragma once

#include <optional>

#include "engine/data/data_event.h"
#include "shared/model/catalogue/shop.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {
class IAdNetworkManager;
class ICharacterImageProvider;
class ICurrencyIconConfiguration;
class IPanelController;
class ISelectedCharacterProvider;
}  // namespace Code::Services

namespace Code::Meta {

class ICharacterShopService;

/// What a character's card works with. The list of cards is given these, and hands them on to each card.
class ShopSkinServices {
public:
    static void Describe(Engine::Schema<ShopSkinServices>& schema);

protected:
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<ICharacterShopService> _characterShopService;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Services::ICurrencyIconConfiguration> _currencyIconConfiguration;
    Engine::Injected<Services::ICharacterImageProvider> _characterImageProvider;
    Engine::Injected<Services::IAdNetworkManager> _adManager;
    Engine::Injected<Services::IPanelController> _panelController;
};

/// One character's card, with up to four offers. Its events say which of its buttons applies.
class ShopSkinPresenter final : public Engine::Component, public ShopSkinServices {
public:
    static void Describe(Engine::Schema<ShopSkinPresenter>& schema);

    /// Before the card is first shown.
    void Inject(const ShopSkinServices& services) { ShopSkinServices::operator=(services); }
    /// Starts over with this offer's character.
    void Set(const Shared::Data::ShopItem& shopItem);
    /// Replaces an offer in the same kind of currency.
    void AddShopItem(const Shared::Data::ShopItem& shopItem);
    /// 0 without a wallet line.
    std::int64_t GetPlayerCurrentCurrencyCount(int currencyId) const;

private:
    using Offer = std::optional<Shared::Data::ShopItem>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _adReady.Disconnect(); }

    void Reset();
    Offer& SlotOf(int currencyId);
    void RefreshShardPriceContainer(const Shared::Data::ShopItem& shopItem);
    void RefreshStatus();
    /// Makes the first affordable offer the active one. The buy button shows that, or else the last offer.
    bool CanBuy();
    bool IsAffordable(const Shared::Data::ShopItem& shopItem) const;

    void OnBuyButton();
    Base::Task<> OnAdsButton();
    void OnInstallButton();
    void OnCantBuyButton();

    Engine::Ref<Engine::Node> _shardPriceContainer;
    Engine::Ref<Engine::Text> _currentCurrencyCount;
    Engine::Ref<Engine::Text> _priceCurrencyCount;
    Engine::Ref<Engine::Text> _buyButtonCurrencyPrice;
    Engine::Ref<Engine::Image> _currencyIcon;
    Engine::Ref<Engine::Image> _characterIcon;
    Engine::Ref<Engine::Image> _buyButtonCurrencyIcon;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Button> _adsButton;
    Engine::Ref<Engine::Button> _installButton;
    Engine::Ref<Engine::Button> _cantBuyButton;
    Engine::DataEvent<> _onCanBuy;
    Engine::DataEvent<> _onNotEnoughCurrency;
    Engine::DataEvent<> _onBoughtAndNotAvaible;
    Engine::DataEvent<> _onAvailable;
    Engine::DataEvent<> _onSelected;
    Engine::DataEvent<> _adsNotReadyEvent;
    Engine::DataEvent<> _adsReadyEvent;

    int _characterId = 0;
    Offer _shardShopItem;
    Offer _adCurrencyShopItem;
    Offer _moneyShopItem;
    Offer _realShopItem;
    Offer _activeShopItem;
    Base::Connections _clicks;
    Base::Connection _adReady;
};

}  // namespace Code::Meta
