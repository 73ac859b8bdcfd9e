#pragma once

#include <string_view>
#include <vector>

#include "client/services/lifecycle/initializable.h"
#include "shared/model/catalogue/shop.h"

namespace Code::Services {

class IShopItemProvider : public IInitializable {
public:
    virtual std::vector<Shared::Data::ShopItem> Get(Shared::Data::GameItemType type) const = 0;
    virtual Shared::Data::ShopItem Get(std::string_view externalId) const = 0;
};

/// A placeholder: the shop has no offers yet, and all but `Flush` raises `NotImplementedError` at once.
class ShopItemProvider final : public IShopItemProvider {
public:
    Base::Task<bool> Initialize() override { throw Base::NotImplementedError(); }
    void Flush() override {}

    std::vector<Shared::Data::ShopItem> Get(Shared::Data::GameItemType /*type*/) const override {
        throw Base::NotImplementedError();
    }
    Shared::Data::ShopItem Get(std::string_view /*externalId*/) const override { throw Base::NotImplementedError(); }
};

}  // namespace Code::Services
