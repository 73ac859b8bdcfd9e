#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace Base {
namespace Detail {

/// The unqualified last template argument in a function's printed signature.
constexpr std::string_view LastArgumentName(std::string_view signature) {
    std::string_view name = signature.substr(signature.rfind("= ") + 2);
    name.remove_suffix(1);
    // A value without an enumerator is printed as a cast.
    if (name.starts_with('(') && name.rfind(')') > name.rfind(':')) return {};
    const std::size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <auto Value>
constexpr std::string_view ValueName() {
    return LastArgumentName(__PRETTY_FUNCTION__);
}

template <class Enum>
inline constexpr auto kEnumNames = []<std::size_t... Values>(std::index_sequence<Values...>) {
    return std::array{ValueName<static_cast<Enum>(Values)>()...};
}(std::make_index_sequence<64>());

}  // namespace Detail

/// A type's name without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    return Detail::LastArgumentName(__PRETTY_FUNCTION__);
}

/// The name of a scoped enumerator from 0 to 63; empty for any other value.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < Detail::kEnumNames<Enum>.size() ? Detail::kEnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; index < Detail::kEnumNames<Enum>.size() && !name.empty(); ++index) {
        if (Detail::kEnumNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

}  // namespace Base
