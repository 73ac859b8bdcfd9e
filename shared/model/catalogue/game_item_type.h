#pragma once

#include <cstdint>

namespace Shared::Data {

/// The kind of thing that an offer, a reward, a price or a loot entry refers to. Most records carry it as one byte; a
/// shop offer carries it as a compact int, and keeps whatever value comes, so the enumeration holds a whole int.
enum class GameItemType : int {
    TurnOfAdd = 1,
    Character = 4,
    ProfileAvatar = 21,
    ProfileBadge = 22,
    ProfileBackground = 23,
    LootBox = 24,
    PickUp = 25,
    Currency = 26,
    MissingCharacterCurrency = 27,
};

}  // namespace Shared::Data
