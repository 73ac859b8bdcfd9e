#pragma once

#include <string>

#include "base/type_name.h"

namespace Velmor {

/// An enumerator's name. A peer can send any value, so one without a name gives its number.
template <class Enum>
std::string EnumText(Enum value) {
    const std::string_view name = Base::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

}  // namespace Velmor
