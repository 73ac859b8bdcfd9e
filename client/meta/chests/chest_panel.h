/*
 * Declares the menu page that lists the player's loot boxes. It listens for rewarded ads from
 * `InitializeChild` until `OnClose`, and `Refresh` may be called from outside to redraw it.
 */
#pragma once

#include "client/meta/menu/menu_page.h"

namespace Engine {
class Text;
}

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {
class IAdNetworkManager;
class IWalletProvider;
}  // namespace Code::Services

namespace Code::Meta {

class LootboxCollectionPresenter;
class WinStreakChest;

/// The player's own loot boxes.
class ChestPanel final : public MenuPage {
public:
    static void Describe(Engine::Schema<ChestPanel>& schema);

    void Refresh();

private:
    void OnCreate() override;
    Base::Task<> InitializeChild(Services::PanelProperties properties) override;
    void OnClose() override { _adReady.Disconnect(); }

    // Depends on both `_showAdsForLootbox` and the ad manager, so it runs on each refresh and each
    // time an ad becomes ready.
    void CheckAds();

    Engine::Ref<Engine::Text> _lootboxeAmount;
    Engine::Ref<Engine::Text> _adCurrencyCount;
    Engine::Ref<WinStreakChest> _winStreakChest;
    Engine::Ref<LootboxCollectionPresenter> _lootboxCollectionPresenter;
    Engine::Ref<Engine::Node> _adsWarningContainer;

    Engine::Injected<Services::IWalletProvider> _walletProvider;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Services::IAdNetworkManager> _adManager;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;

    bool _showAdsForLootbox = false;
    // Its callback uses this page, so it must not outlast the time the page is open.
    Base::Connection _adReady;
};

}  // namespace Code::Meta
