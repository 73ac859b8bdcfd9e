#pragma once

#include <cstdint>

namespace Shared::Data {

/// Names the fields of the room's state records in change sets and change notifications.
enum class ChangeFieldIndexes : std::uint8_t {
    PlayerClientStatus = 1,
    CharacterCurrentHealth = 7,
    CharacterMaxHealth = 10,
    CharacterPoints = 12,
    CharacterExperience = 15,
    CharacterDamage = 16,
    CharacterIsTired = 17,
    CharacterOwningPlayerIndex = 18,
    PlayerIsControlledBy = 36,
    PlayerIsBot = 37,
};

}  // namespace Shared::Data
