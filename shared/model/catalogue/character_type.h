#pragma once

#include <cstdint>

namespace Shared::Data {

/// The species of a character. `Raw` is the ram that players and bots play.
enum class CharacterType : std::uint8_t { Sheep = 1, Raw = 2, Wolf = 3, Dog = 4, Pig = 5, Boar = 6, Queen = 7 };

}  // namespace Shared::Data
