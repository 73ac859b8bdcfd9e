/*
 * Reads the own character's experience from its live record and turns it into a battle level. Both
 * answers are looked up afresh on each call, so they follow the record as it changes.
 */
#include "client/battle/room_flow/own_experience.h"

#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "shared/model/storage/player_levels.h"

namespace Code::Battle {

std::optional<int> OwnExperience(const IMyRoomInfoProvider& roomInfo, const IRepositoryContainer& repositories) {
    const auto index = roomInfo.MyCharacterIndex();
    // The index may be cached and outlast the record, so a present index doesn't promise a record:
    // both have to be checked.
    const auto record = index ? repositories.LiveCharacterRepository().Get(*index) : nullptr;
    return record ? std::optional(record->Experience) : std::nullopt;
}

bool OwnLevelReaches(int level, const IMyRoomInfoProvider& roomInfo, const IRepositoryContainer& repositories,
                     const Shared::Data::IStorageContainer& storage) {
    const auto experience = OwnExperience(roomInfo, repositories);
    // Absent experience gives false even for a `level` of 0 or below.
    return experience && Shared::Data::PlayerHelpers::GetLevel(*experience, storage) >= level;
}

}  // namespace Code::Battle
