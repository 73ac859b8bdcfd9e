#pragma once

#include "shared/model/profile/player.h"

namespace Shared::Data {

// Lines are found by what they count, not by their `Id`. Creating a line twice, changing one that was never created
// and removing more than there is all raise `InvalidOperationError` and change nothing. Adding saturates.

namespace LootBoxHelpers {
int GetAvailableLootBoxQuantity(const Player& player, int lootBoxId);
bool IsLootBoxQuantityAvailable(const Player& player, int lootBoxId, int valueToCheck);
bool IsLootBoxExists(const Player& player, int lootBoxId);
void CreateLootBox(Player& player, const PlayerLootBox& newItem);
void AddLootBoxValue(Player& player, int lootBoxId, int valueToAdd);
void RemoveLootBoxValue(Player& player, int lootBoxId, int valueToRemove);
}  // namespace LootBoxHelpers

namespace WalletHelpers {
std::int64_t GetAvailableQuantity(const Player& player, int currencyId);
bool IsQuantityAvailable(const Player& player, int currencyId, std::int64_t valueToCheck);
bool IsCurrencyExists(const Player& player, int currencyId);
void CreateCurrency(Player& player, const PlayerWalletItem& newItem);
void AddCurrencyValue(Player& player, int currencyId, std::int64_t valueToAdd);
void RemoveCurrencyValue(Player& player, int currencyId, std::int64_t valueToRemove);
}  // namespace WalletHelpers

/// The days on which the daily reward was claimed: day 1 to 7 is bit 1 to 7 of a field.
namespace BitHelpers {
Base::OrderedSet<int> GetDailyRewardsCompletedDays(int daysField);
int AddDailyRewardDays(int daysField, const Base::OrderedSet<int>& days);
}  // namespace BitHelpers

}  // namespace Shared::Data
