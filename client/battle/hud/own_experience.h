#pragma once

#include <optional>

#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"

namespace Code::Battle {

/// Absent when the own character has no live record, which goes a little before its death is announced.
inline std::optional<int> OwnExperience(const IMyRoomInfoProvider& roomInfo, const IRepositoryContainer& repositories) {
    const auto index = roomInfo.MyCharacterIndex();
    const auto record = index ? repositories.LiveCharacterRepository().Get(*index) : nullptr;
    return record ? std::optional(record->Experience) : std::nullopt;
}

}  // namespace Code::Battle
