#pragma once

#include <vector>

#include "client/meta/menu/view_pool.h"

namespace Shared::Data {
struct ShopItem;
}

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
class ShopSkinPresenter;

/// Lists the offers for characters as its children, one card to a character.
class ShopSkinCollectionPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShopSkinCollectionPresenter>& schema);

    void Set(const std::vector<Shared::Data::ShopItem>& shopItems);

private:
    Engine::Ref<ShopSkinPresenter> _itemTemplate;
    Engine::Ref<Engine::Node> _emptyNotice;

    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Services::ICurrencyIconConfiguration> _currencyIconConfiguration;
    Engine::Injected<Services::ICharacterImageProvider> _characterImageProvider;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<ICharacterShopService> _characterShopService;
    Engine::Injected<Services::IAdNetworkManager> _adManager;
    Engine::Injected<Services::IPanelController> _panelController;

    ViewPool<ShopSkinPresenter> _pool;
};

}  // namespace Code::Meta
