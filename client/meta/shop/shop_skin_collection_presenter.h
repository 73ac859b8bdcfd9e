#pragma once

#include <vector>

#include "client/meta/menu/list_presenter.h"
#include "client/meta/shop/shop_skin_presenter.h"

namespace Code::Meta {

/// Lists the offers for characters as its children, one card to a character.
class ShopSkinCollectionPresenter final : public ListPresenter<ShopSkinPresenter>, public ShopSkinServices {
public:
    static void Describe(Engine::Schema<ShopSkinCollectionPresenter>& schema);

    void Set(const std::vector<Shared::Data::ShopItem>& shopItems);

private:
    void InjectView(ShopSkinPresenter& view) override { view.Inject(*this); }
};

}  // namespace Code::Meta
