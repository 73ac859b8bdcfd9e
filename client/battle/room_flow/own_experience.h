#pragma once

#include <optional>

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

class IMyRoomInfoProvider;
class IRepositoryContainer;

/// Absent when the own character has no live record, which goes a little before its death is announced.
std::optional<int> OwnExperience(const IMyRoomInfoProvider& roomInfo, const IRepositoryContainer& repositories);

/// Whether the own character's battle level is `level` or above; never while it has no live record.
bool OwnLevelReaches(int level, const IMyRoomInfoProvider& roomInfo, const IRepositoryContainer& repositories,
                     const Shared::Data::IStorageContainer& storage);

}  // namespace Code::Battle
