/*
 * Numbers the sides of a battle; a zero-initialised team is Neutral.
 */
#pragma once

#include <cstdint>

namespace Shared::Data {

enum class Team : std::uint8_t { Neutral = 0, TeamA = 1, TeamB = 2, Loner = 3 };

}  // namespace Shared::Data
