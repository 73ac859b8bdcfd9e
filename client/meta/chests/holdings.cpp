/*
 * Answers questions about the player's profile and the loot box catalogue without keeping any
 * state. Each call fetches the profile afresh and copes with a null one.
 */
#include "client/meta/chests/holdings.h"

#include "base/log.h"
#include "shared/model/profile/inventory_helpers.h"
#include "shared/model/profile/player_storage.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Meta {

std::int64_t Holdings::CurrencyQuantity(Shared::Data::IPlayerStorage& playerStorage, int currencyId) {
    const auto player = playerStorage.Get();
    return player ? Shared::Data::WalletHelpers::GetAvailableQuantity(*player, currencyId) : 0;
}

// Empty both without a profile and without a line for the key, so a caller can tell a missing line
// from one that holds 0.
std::optional<std::int64_t> Holdings::WalletLineQuantity(Shared::Data::IPlayerStorage& playerStorage, int key) {
    const auto player = playerStorage.Get();
    const auto line = player ? player->WalletItems[key] : nullptr;
    return line ? std::optional(line->Quantity) : std::nullopt;
}

// Sums quantities, not kinds: 2 of one box and 3 of another give 5.
std::int64_t Holdings::LootboxAmount(Shared::Data::IPlayerStorage& playerStorage) {
    std::int64_t amount = 0;
    if (const auto player = playerStorage.Get()) {
        for (const auto& lootBox : player->LootBoxes) amount += lootBox.Quantity;
    }
    return amount;
}

std::string Holdings::LootboxName(const Shared::Data::IStorageContainer& storageContainer, int lootBoxId,
                                  std::string_view asker) {
    if (const auto lootBox = storageContainer.RequireStorage()->LootBoxes[lootBoxId]) return lootBox->Name;
    Base::Log::Error("[{}] Not found lootbox with id {}!", asker, lootBoxId);
    return {};
}

}  // namespace Code::Meta
