#include "client/meta/shop/shop_skin_collection_presenter.h"

#include "client/meta/shop/character_shop_service.h"
#include "client/meta/shop/shop_skin_presenter.h"
#include "client/network/backend/player_storage.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/images/icon_configuration.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/engine.h"

namespace Code::Meta {

void ShopSkinCollectionPresenter::Describe(Engine::Schema<ShopSkinCollectionPresenter>& schema) {
    schema.Field("_itemTemplate", &ShopSkinCollectionPresenter::_itemTemplate)
        .Field("_emptyNotice", &ShopSkinCollectionPresenter::_emptyNotice)
        .Inject(&ShopSkinCollectionPresenter::_playerStorage, &ShopSkinCollectionPresenter::_currencyIconConfiguration,
                &ShopSkinCollectionPresenter::_characterImageProvider,
                &ShopSkinCollectionPresenter::_selectedCharacterProvider,
                &ShopSkinCollectionPresenter::_characterShopService, &ShopSkinCollectionPresenter::_adManager,
                &ShopSkinCollectionPresenter::_panelController);
}

void ShopSkinCollectionPresenter::Set(const std::vector<Shared::Data::ShopItem>& shopItems) {
    _pool.Reset();
    Base::OrderedMap<int, ShopSkinPresenter*> cardByCharacterId;
    for (const auto& shopItem : shopItems) {
        if (const auto* card = cardByCharacterId.Find(shopItem.ItemId)) {
            (*card)->AddShopItem(shopItem);
            continue;
        }
        auto& card = _pool.GetItem(*_itemTemplate, GetNode(), *_selectedCharacterProvider, *_characterShopService,
                                   *_playerStorage, *_currencyIconConfiguration, *_characterImageProvider, *_adManager,
                                   *_panelController);
        cardByCharacterId.Add(shopItem.ItemId, &card);
        card.Set(shopItem);
        card.GetNode().SetActive(true);
    }
    _emptyNotice->SetActive(shopItems.empty());
}

}  // namespace Code::Meta
