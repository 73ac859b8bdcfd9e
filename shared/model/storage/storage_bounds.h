#pragma once

#include <optional>
#include <string>

#include "shared/model/storage/data_storage.h"

namespace Shared::Data {

/// Why tables that a server sends can't be played, or nothing when they can: a place outside the world, or a speed,
/// a radius or a time that is no finite number within its bounds. Such tables are refused whole.
std::optional<std::string> StorageFault(const DataStorage& storage);

}  // namespace Shared::Data
