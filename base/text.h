#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

/// The pieces between any of the `separators`, empty ones too.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

/// A flag as the log lines spell it.
constexpr std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

/// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end ? std::optional(value) : std::nullopt;
}

}  // namespace Base
