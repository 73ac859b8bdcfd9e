/*
 * Answers level queries by passing the right table to `LevelTable`: the profile's `PlayerLevels`
 * for the provider, the battle's `CharacterLevels` for `PlayerHelpers`. Each lookup asks the
 * container for the storage anew.
 */
#include "shared/model/storage/player_levels.h"

#include "shared/model/storage/level_table.h"
#include "shared/model/storage/storage_container.h"

namespace Shared::Data {

// With rows at experience 0, 100 and 250, a value of 180 gives the level of the row at 100.
int PlayerLevelProvider::GetLevel(int experienceValue) const {
    return LevelTable::LevelAt(_storageContainer.RequireStorage()->PlayerLevels, experienceValue);
}

// Picks the row with the most experience, not the highest `Level`, and returns a copy.
PlayerLevel PlayerLevelProvider::GetMaxPlayerLevel() const {
    return LevelTable::Highest(_storageContainer.RequireStorage()->PlayerLevels);
}

std::uint8_t PlayerLevelProvider::GetSeasonPassLevel(int /*seasonPassPoints*/) const {
    throw Base::NotImplementedError();
}

int PlayerHelpers::GetLevel(int experienceValue, const IStorageContainer& storageContainer) {
    return LevelTable::LevelAt(storageContainer.RequireStorage()->CharacterLevels, experienceValue);
}

void PlayerHelpers::SetPlayerStaticData(const Player* player, const IStorageContainer& /*storageContainer*/) {
    if (!player) throw Base::MissingValueError("Player is null");
}

}  // namespace Shared::Data
