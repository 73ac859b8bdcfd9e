#pragma once

#include "client/meta/menu/menu_page.h"

namespace Engine {
class Button;
class ScrollView;
class Text;
}  // namespace Engine

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {
class IAdNetworkManager;
class ILootboxOpener;
class IShopItemProvider;
class IWalletProvider;
}  // namespace Code::Services

namespace Code::Meta {

class ICharacterShopService;
class ShopSkinCollectionPresenter;

/// The shop for characters, which also hands out the ad currency for an ad.
class ShopPanel final : public MenuPage {
public:
    static void Describe(Engine::Schema<ShopPanel>& schema);

    /// A failure to list the offers is logged: it must not keep the panel from opening, and so from being closed.
    void Refresh();
    /// The key of the player's first wallet line in that currency; -1 when there is none.
    int GetPlayerIdCurrency(int currencyId) const;

private:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override { _whileOpen.Clear(); }

    void OnRewardedReady();
    Base::Task<> OnCollectAdButton();

    Engine::Ref<Engine::Button> _collectAdButton;
    Engine::Ref<Engine::Text> _money;
    Engine::Ref<Engine::Text> _adCurrencyValue;
    Engine::Ref<Engine::Text> _adRewardAmount;
    Engine::Ref<ShopSkinCollectionPresenter> _shopSkinCollectionPresenter;
    Engine::Ref<Engine::ScrollView> _scrollRect;

    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Services::IWalletProvider> _walletProvider;
    Engine::Injected<Services::IShopItemProvider> _shopItemProvider;
    Engine::Injected<ICharacterShopService> _characterShopService;
    Engine::Injected<Services::IAdNetworkManager> _adManager;
    Engine::Injected<Services::ILootboxOpener> _lootboxOpener;

    /// The list was scrolled since the panel opened.
    bool _changeScroll = false;
    Base::Connections _controls;
    Base::Connections _whileOpen;
};

}  // namespace Code::Meta
