#pragma once

#include <iterator>
#include <optional>
#include <ranges>
#include <vector>

#include "base/errors.h"

namespace Code::Services::CollectionExtensions {

/// A copy of a map that may be absent; raises `MissingValueError` when it is.
template <class Dictionary>
Dictionary Clone(const Dictionary* source) {
    if (!source) throw Base::MissingValueError("Dictionary cloning fail: source dictionary is null!");
    return *source;
}

/// Asks `condition` from the last element to the first.
template <class T, class Condition>
void RemoveIf(std::vector<T>& list, Condition condition) {
    for (auto i = std::ssize(list) - 1; i >= 0; --i) {
        if (condition(list.begin()[i])) list.erase(list.begin() + i);
    }
}

template <std::ranges::input_range Sequence>
std::optional<std::ranges::range_value_t<Sequence>> TryFirstOrDefault(Sequence&& source) {
    const auto first = std::ranges::begin(source);
    if (first == std::ranges::end(source)) return std::nullopt;
    return *first;
}

}  // namespace Code::Services::CollectionExtensions
