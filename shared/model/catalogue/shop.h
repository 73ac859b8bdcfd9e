#pragma once

#include <optional>
#include <string>

#include "framework/serialization/entity.h"
#include "shared/model/catalogue/game_item_type.h"

namespace Shared::Data {

enum class CurrencyType : std::uint8_t { Currency1 = 1, Currency2 = 2, Real = 4, Other = 8, Shard = 9, Ad = 10 };

enum class ConditionType : int { None = 0, Level = 1 };

enum class Rarity : std::uint8_t { Rarity1 = 0 };

enum class StoreOperationResultCode : int {
    OK = 0,
    NotEnoughSilver = 1,
    NotEnoughGold = 2,
    NotEnoughPoints = 3,
    DalException = 4,
    GeneralException = 5,
    RouletteFailed = 6,
    MaxRentReached = 8,
    MaxSimultaneousUpgradesReached = 9,
    MaxBoxesReached = 10,
    NotEnoughShards = 11,
    NotEnoughGoldForExchange = 12,
    NotEnoughCurrency = 14,
};

struct Currency final : Velmor::Entity<Currency> {
    CurrencyType Type{};
    bool IsRealCurrency = false;
    /// What the currency belongs to: a character, for its shards.
    GameItemType RelatedObjectType{};
    int RelatedObjectId = 0;
    std::string Name;

    static void Fields(auto& self, auto& field) {
        field(self.Type, self.IsRealCurrency, self.RelatedObjectType, self.RelatedObjectId, self.Name);
    }
};

/// One offer of the shop.
struct ShopItem final : Velmor::Entity<ShopItem> {
    /// The app store's product; empty for an offer paid in a game currency.
    std::string ExternalId;
    GameItemType ItemType{};
    int ItemId = 0;
    int ItemQuantity = 0;
    Data::ConditionType ConditionType{};
    int ConditionValue = 0;
    int CurrencyId = 0;
    float Price = 0;
    int SortOrder = 0;
    bool IsSpecialOffer = false;
    bool Enabled = false;
    float OldPrice = 0;
    std::string OldExternalId;
    int Discount = 0;
    std::uint8_t OfferTags = 0;
    bool IsVip = false;

    static void Fields(auto& self, auto& field) {
        field(self.ExternalId, AsInt(self.ItemType), self.ItemId, self.ItemQuantity, AsInt(self.ConditionType),
              self.ConditionValue, self.CurrencyId, self.Price, self.SortOrder, self.IsSpecialOffer, self.Enabled,
              self.OldPrice, self.OldExternalId, self.Discount, self.OfferTags, self.IsVip);
    }
};

struct Skin final : Velmor::Entity<Skin> {
    /// With `ItemId`, what the skin dresses.
    GameItemType ItemType{};
    int ItemId = 0;
    std::string Name;
    bool IsShownInShop = false;
    std::optional<int> ItemToGiveId;
    Data::Rarity Rarity{};
    /// Not on the wire.
    Base::OrderedSet<int> CompatibleItems;

    static void Fields(auto& self, auto& field) {
        field(self.ItemType, self.ItemId, self.Name, self.IsShownInShop, self.ItemToGiveId, self.Rarity);
    }
};

struct PriceInfo final : Velmor::Entity<PriceInfo> {
    int CurrencyId = 0;
    float Price = 0;

    PriceInfo() = default;
    PriceInfo(int currencyId, float price) : CurrencyId(currencyId), Price(price) {}

    static void Fields(auto& self, auto& field) { field(self.CurrencyId, self.Price); }
};

/// The result of a purchase.
struct Receipt final : Velmor::Entity<Receipt> {
    static constexpr std::string_view BuyUnsuccessfulErrorMessage = "Buy unsuccessful, see receipt details";

    bool Success = false;
    int PayedForId = 0;
    StoreOperationResultCode ErrorCode = StoreOperationResultCode::OK;

    static void Fields(auto& self, auto& field) { field(self.Success, self.PayedForId, self.ErrorCode); }
};

/// A row of the backend's purchase journal. It never travels.
struct ShoppingJournal {
    int Id = 0;
    std::string ExternalId;
    GameItemType ItemType{};
    int ItemId = 0;
    int ItemQuantity = 0;
    int Currency = 0;
    float Price = 0;
    int PlayerId = 0;
    Base::DateTime CreatedOn;
    StoreOperationResultCode OperationCode = StoreOperationResultCode::OK;
    std::optional<int> ShopItemId;
};

namespace PriceHelper {
/// The price of skipping the rest of a wait: its share of `totalPrice`, rounded with ties to even, and at least 1.
int CalcRemainingPrice(int secondsRemaining, float totalPrice, int totalSeconds);
}  // namespace PriceHelper

}  // namespace Shared::Data
