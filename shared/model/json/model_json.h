#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shared/model/storage/data_storage.h"

namespace Shared::Data {

// Members are named after the fields. Enumerations are numbers and dates are ISO 8601. An unknown member is ignored,
// and a missing one keeps its default. Anything malformed raises `FormatError`, which names the place:
// "Player.Skins[0].Id".

namespace StorageJson {

/// Links nothing: the nested lists are those that the text holds.
DataStorage Read(std::string_view text);
/// The most that the game's own copy may weigh: thirty times what it does.
inline constexpr std::size_t kMaxShippedSize = 1 << 20;
/// The game's own copy, `assets/data/storage.json`.
DataStorage LoadShipped();

}  // namespace StorageJson

namespace PlayerJson {

Player Read(std::string_view text);
std::string Write(const Player& player);

}  // namespace PlayerJson

}  // namespace Shared::Data
