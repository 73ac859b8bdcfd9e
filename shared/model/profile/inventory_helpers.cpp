/*
 * Keeps the counts of a player's loot boxes and currencies, and packs claimed reward days into
 * bits. Both kinds of count go through one template, `Ledger`, which holds pointers to members
 * instead of data and so works on whichever player is passed in. The public functions only choose
 * the ledger; lookups, checks and errors live in the template. Nothing here locks, so callers
 * sharing a player between threads must do so themselves.
 */
#include "shared/model/profile/inventory_helpers.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/numeric.h"

namespace Shared::Data {
namespace {

/// One of a player's counted collections, and the words that its errors use.
template <class Line>
struct Ledger {
    using Amount = decltype(Line::Quantity);

    Velmor::EntityDictionary<Line> Player::* Lines;
    // The member that identifies a line, such as `CurrencyId`. Lookups compare this one and never
    // the record's own `Id`.
    int Line::* Kind;
    std::string_view Noun;
    std::string_view Place;
    std::string_view Goods;

    /// Null when there is no such line.
    auto* Find(auto& player, int id) const {
        // Scans from the start, so the first match wins. The result points into the player's
        // collection, and is const when the player is.
        const auto found = std::ranges::find(player.*Lines, id, Kind);
        return found == (player.*Lines).end() ? nullptr : &*found;
    }

    // A missing line and a line at zero both give 0; `Find` tells them apart.
    Amount Available(const Player& player, int id) const {
        const Line* line = Find(player, id);
        return line ? line->Quantity : 0;
    }

    // A missing line covers nothing, not even an amount of zero, whereas an existing line at zero
    // does cover zero.
    bool Covers(const Player& player, int id, Amount amount) const {
        const Line* line = Find(player, id);
        return line && line->Quantity >= amount;
    }

    void Create(Player& player, const Line& line) const {
        // Checked before adding, so a duplicate leaves the collection untouched and each kind
        // keeps a single line.
        if (Find(player, line.*Kind)) {
            throw Base::InvalidOperationError(
                fmt::format("{} {} already exists in player {}", Noun, line.*Kind, Place));
        }
        (player.*Lines).Add(line);
    }

    // Returns a reference into the line, through which `Add` and `Remove` write. It throws before
    // anything has changed.
    Amount& QuantityOf(Player& player, int id) const {
        if (Line* line = Find(player, id)) return line->Quantity;
        throw Base::InvalidOperationError(
            fmt::format("{0} {1} not exists in player {2}. Ues Create{0} to create one", Noun, id, Place));
    }

    void Add(Player& player, int id, Amount amount) const {
        Amount& quantity = QuantityOf(player, id);
        quantity = Base::SaturatingAdd(quantity, amount);
    }

    void Remove(Player& player, int id, Amount amount) const {
        Amount& quantity = QuantityOf(player, id);
        // Must come before the subtraction, so that a refused removal leaves the quantity as it
        // was. With 5 held, removing 6 throws.
        if (quantity < amount) {
            throw Base::InvalidOperationError(fmt::format("Not enough {} {}. Current value = {}", Goods, id, quantity));
        }
        // Taking everything leaves the line in place at zero, so it still exists and can be added
        // to without a new `Create`.
        quantity = Base::SaturatingSubtract(quantity, amount);
    }
};

// `Amount` follows the line's `Quantity`: int for loot boxes, 64 bits for the wallet.
constexpr Ledger<PlayerLootBox> kLootBoxes{&Player::LootBoxes, &PlayerLootBox::LootBoxId, "LootBox", "collection",
                                           "lootboxes"};
constexpr Ledger<PlayerWalletItem> kWallet{&Player::WalletItems, &PlayerWalletItem::CurrencyId, "Currency", "wallet",
                                           "currency"};

}  // namespace

int LootBoxHelpers::GetAvailableLootBoxQuantity(const Player& player, int lootBoxId) {
    return kLootBoxes.Available(player, lootBoxId);
}

bool LootBoxHelpers::IsLootBoxQuantityAvailable(const Player& player, int lootBoxId, int valueToCheck) {
    return kLootBoxes.Covers(player, lootBoxId, valueToCheck);
}

bool LootBoxHelpers::IsLootBoxExists(const Player& player, int lootBoxId) {
    return kLootBoxes.Find(player, lootBoxId) != nullptr;
}

void LootBoxHelpers::CreateLootBox(Player& player, const PlayerLootBox& newItem) {
    kLootBoxes.Create(player, newItem);
}

void LootBoxHelpers::AddLootBoxValue(Player& player, int lootBoxId, int valueToAdd) {
    kLootBoxes.Add(player, lootBoxId, valueToAdd);
}

void LootBoxHelpers::RemoveLootBoxValue(Player& player, int lootBoxId, int valueToRemove) {
    kLootBoxes.Remove(player, lootBoxId, valueToRemove);
}

std::int64_t WalletHelpers::GetAvailableQuantity(const Player& player, int currencyId) {
    return kWallet.Available(player, currencyId);
}

bool WalletHelpers::IsQuantityAvailable(const Player& player, int currencyId, std::int64_t valueToCheck) {
    return kWallet.Covers(player, currencyId, valueToCheck);
}

bool WalletHelpers::IsCurrencyExists(const Player& player, int currencyId) {
    return kWallet.Find(player, currencyId) != nullptr;
}

void WalletHelpers::CreateCurrency(Player& player, const PlayerWalletItem& newItem) {
    kWallet.Create(player, newItem);
}

void WalletHelpers::AddCurrencyValue(Player& player, int currencyId, std::int64_t valueToAdd) {
    kWallet.Add(player, currencyId, valueToAdd);
}

void WalletHelpers::RemoveCurrencyValue(Player& player, int currencyId, std::int64_t valueToRemove) {
    kWallet.Remove(player, currencyId, valueToRemove);
}

Base::OrderedSet<int> BitHelpers::GetDailyRewardsCompletedDays(int daysField) {
    Base::OrderedSet<int> days;
    for (int day = 1; day <= 7; ++day) {
        // Bit 0 and the bits above 7 are ignored. A field of 10 has bits 1 and 3 set and gives
        // days 1 and 3.
        if (daysField & (1 << day)) days.Add(day);
    }
    return days;
}

int BitHelpers::AddDailyRewardDays(int daysField, const Base::OrderedSet<int>& days) {
    // Days already in the field stay set. The mask keeps the shift within the 32 bits of the
    // operand, as a longer one would be undefined. Days 1 and 3 added to 0 give 2 + 8 = 10.
    for (const int day : days) daysField |= static_cast<int>(1U << (day & 31));
    return daysField;
}

}  // namespace Shared::Data
