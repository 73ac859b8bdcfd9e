#pragma once

#include <cstdint>

namespace Shared::Data {

/// Flags that choose which groups of a profile travel.
enum class SerializationRules : std::uint8_t {
    None = 0,
    All = 1,
    General = 2,
    ProfileCustomization = 4,
    LootBoxes = 8
};

constexpr SerializationRules operator|(SerializationRules a, SerializationRules b) {
    return static_cast<SerializationRules>(static_cast<int>(a) | static_cast<int>(b));
}

namespace PlayerExtensions {

/// Whether `rules` holds `All`, or every bit of `flag`.
constexpr bool CheckRules(SerializationRules rules, SerializationRules flag) {
    return (rules | flag) == rules || (rules | SerializationRules::All) == rules;
}

}  // namespace PlayerExtensions

}  // namespace Shared::Data
