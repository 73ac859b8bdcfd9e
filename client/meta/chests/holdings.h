#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Shared::Data {
class IPlayerStorage;
class IStorageContainer;
}  // namespace Shared::Data

namespace Code::Meta {

/// The currencies with a fixed role. Any other that buys a character is that character's shards.
namespace CurrencyIds {
inline constexpr int kMoney = 1;
inline constexpr int kReal = 3;
inline constexpr int kAd = 7;
}  // namespace CurrencyIds

/// What the chest and shop panels ask about the player's belongings. Without a profile there are none.
namespace Holdings {

std::int64_t CurrencyQuantity(Shared::Data::IPlayerStorage& playerStorage, int currencyId);
/// The same by the wallet line's key, which for money is its currency id.
std::optional<std::int64_t> WalletLineQuantity(Shared::Data::IPlayerStorage& playerStorage, int key);
/// Of all kinds together.
std::int64_t LootboxAmount(Shared::Data::IPlayerStorage& playerStorage);
/// Empty for an id that the catalogue lacks, which is logged in the name of `asker`.
std::string LootboxName(const Shared::Data::IStorageContainer& storageContainer, int lootBoxId, std::string_view asker);

}  // namespace Holdings

}  // namespace Code::Meta
