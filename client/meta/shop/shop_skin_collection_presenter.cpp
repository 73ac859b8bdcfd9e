/*
 * Groups a flat list of offers by character, so that several offers for one character end up on
 * the same card.
 */
#include "client/meta/shop/shop_skin_collection_presenter.h"

#include "base/ordered_map.h"
#include "engine/engine.h"

namespace Code::Meta {

void ShopSkinCollectionPresenter::Describe(Engine::Schema<ShopSkinCollectionPresenter>& schema) {
    schema.Inherit<ListPresenter>().Inherit<ShopSkinServices>();
}

void ShopSkinCollectionPresenter::Set(const std::vector<Shared::Data::ShopItem>& shopItems) {
    Reset();
    Base::OrderedMap<int, ShopSkinPresenter*> cardByCharacterId;
    for (const auto& shopItem : shopItems) {
        // Offers with item ids 7, 9 and 7 give two cards: the third offer finds the card of 7 and
        // joins it.
        if (const auto* card = cardByCharacterId.Find(shopItem.ItemId)) {
            (*card)->AddShopItem(shopItem);
        } else {
            cardByCharacterId.Add(shopItem.ItemId, &Show(shopItem));
        }
    }
    ShowEmptyNotice();
}

}  // namespace Code::Meta
