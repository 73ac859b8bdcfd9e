#pragma once

#include "client/meta/menu/menu_page.h"

namespace Engine {
class Text;
}

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {
class IAdNetworkManager;
class IShopItemProvider;
class IWalletProvider;
}  // namespace Code::Services

namespace Code::Meta {

class ShopLootboxCollectionPresenter;
class WinStreakChest;

/// The shop for loot boxes.
class ChestShopPanel final : public MenuPage {
public:
    static void Describe(Engine::Schema<ChestShopPanel>& schema);

    /// A failure to list the offers is logged: it must not keep the panel from opening, and so from being closed.
    void Refresh();
    void RefreshBoxesAmount();

private:
    void OnOpen() override;
    void OnClose() override { _adReady.Disconnect(); }

    void CheckAdsReady();

    Engine::Ref<ShopLootboxCollectionPresenter> _lootboxCollectionPresenter;
    Engine::Ref<Engine::Text> _lootboxeAmount;
    Engine::Ref<Engine::Text> _adCurrencyCount;
    Engine::Ref<WinStreakChest> _winStreakChest;
    Engine::DataEvent<> _onAdsReady;
    Engine::DataEvent<> _onLoadAds;

    Engine::Injected<Services::IShopItemProvider> _shopItemProvider;
    Engine::Injected<Services::IAdNetworkManager> _adManager;
    Engine::Injected<Services::IWalletProvider> _walletProvider;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;

    Base::Connection _adReady;
};

}  // namespace Code::Meta
