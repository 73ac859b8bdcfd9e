#pragma once

#include <cstddef>

#include <fmt/format.h>

#include "base/errors.h"

namespace Base {

/// How many lists and objects the JSON that comes from outside may hold inside one another. Deeper documents are
/// refused as they are read, so that nothing that walks one, down to its destruction, recurses without bound. What
/// the game ships nests less than a fifth of this.
inline constexpr std::size_t kMaxJsonDepth = 100;

/// A document nested deeper than `kMaxJsonDepth`.
struct JsonTooDeep : FormatError {
    JsonTooDeep() : FormatError(fmt::format("lists and objects nest deeper than {}", kMaxJsonDepth)) {}
};

/// `Json::parse` of one of nlohmann's JSON types, of a text or of bytes, which raises `JsonTooDeep` as soon as the
/// nesting is too deep and otherwise the parser's own errors. The type is a parameter so that this layer needs no
/// parser of its own.
template <class Json, class Text>
Json ParseJson(const Text& text) {
    using Event = typename Json::parse_event_t;
    // `depth` counts the lists and objects around the one that opens.
    return Json::parse(text, [](int depth, Event event, const Json& /*parsed*/) {
        if ((event == Event::object_start || event == Event::array_start) &&
            static_cast<std::size_t>(depth) >= kMaxJsonDepth) {
            throw JsonTooDeep();
        }
        return true;
    });
}

}  // namespace Base
