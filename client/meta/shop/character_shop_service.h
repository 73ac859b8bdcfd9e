#pragma once

#include <set>

#include "base/signal.h"
#include "base/task.h"

namespace Shared::Data {
struct ShopItem;
}

namespace Code::Meta {

enum class CharacterStatus { NotBought = 0, BoughtAndNotAvailable = 1, Available = 2 };

class ICharacterShopService {
public:
    virtual ~ICharacterShopService() = default;

    virtual const Base::Signal<>& BoughtEvent() const = 0;
    /// Copies the offer before it waits: a refresh of the shop replaces it.
    virtual Base::Task<bool> BuyCharacter(const Shared::Data::ShopItem& shopItem, bool needWatchAdForGet) = 0;
    virtual CharacterStatus GetStatusCharacter(int characterId) const = 0;
    /// Gets the character for an ad.
    virtual Base::Task<bool> GetCharacter(int characterId) = 0;
    virtual std::set<int> GetAvailablePurchaseCharacterIds() const = 0;
};

/// A placeholder: characters cannot be bought yet, and every operation raises `NotImplementedError` at once.
class CharacterShopService final : public ICharacterShopService {
public:
    const Base::Signal<>& BoughtEvent() const override { return _boughtEvent; }
    Base::Task<bool> BuyCharacter(const Shared::Data::ShopItem& /*shopItem*/, bool /*needWatchAdForGet*/) override {
        throw Base::NotImplementedError();
    }
    CharacterStatus GetStatusCharacter(int /*characterId*/) const override { throw Base::NotImplementedError(); }
    Base::Task<bool> GetCharacter(int /*characterId*/) override { throw Base::NotImplementedError(); }
    std::set<int> GetAvailablePurchaseCharacterIds() const override { throw Base::NotImplementedError(); }

private:
    Base::Signal<> _boughtEvent;
};

}  // namespace Code::Meta
