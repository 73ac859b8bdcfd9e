#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "base/type_name.h"

namespace Shared::Data {

namespace EnumExtensions {

/// The enumerators in ascending order. Like `Base::EnumName`, it sees those from 0 to 63.
template <class Enum>
std::vector<Enum> GetValues() {
    std::vector<Enum> values;
    for (int value = 0; value < 64; ++value) {
        if (!Base::EnumName(static_cast<Enum>(value)).empty()) values.push_back(static_cast<Enum>(value));
    }
    return values;
}

}  // namespace EnumExtensions

namespace FloatExtensions {

/// Takes a decimal comma as well as a point. Raises `FormatError` for anything but a number.
float GetFloat(std::string_view text);

template <class Number>
    requires std::is_arithmetic_v<Number>
float GetFloat(Number number) {
    return GetFloat(fmt::format("{}", number));
}

/// A bonus in percent as a factor: 20 gives 1.2.
constexpr float GetFromPercent(float val) {
    return (val + 100.0f) / 100.0f;
}

}  // namespace FloatExtensions

}  // namespace Shared::Data
