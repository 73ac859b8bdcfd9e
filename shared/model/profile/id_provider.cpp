/*
 * Works out the next id of a collection in the local player's profile as one above the highest in
 * use, looked up afresh on each call.
 */
#include "shared/model/profile/id_provider.h"

#include <algorithm>

#include "base/numeric.h"

namespace Shared::Data {

// Gaps are not filled: ids 3 and 7 give 8, and an empty collection gives 1.
template <class T>
int IdProvider::NextIdIn(Velmor::EntityDictionary<T> Player::* collection) {
    const std::scoped_lock lock(_mutex);
    // Owning the profile here keeps `records` valid until the return.
    const std::shared_ptr<Player> player = _playerStorage.Get();
    const auto& records = Base::Required(player, "player").*collection;
    const auto highest = std::ranges::max_element(records, {}, &T::Id);
    return highest == records.end() ? 1 : Base::SaturatingAdd(highest->Id, 1);
}

int IdProvider::GetNextWalletItemId() {
    return NextIdIn(&Player::WalletItems);
}

int IdProvider::GetNexLootBoxItemId() {
    return NextIdIn(&Player::LootBoxes);
}

int IdProvider::GetNextCharacterId() {
    return NextIdIn(&Player::Characters);
}

}  // namespace Shared::Data
