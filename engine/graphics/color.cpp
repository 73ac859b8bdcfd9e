/*
 * Parses hexadecimal colour text into channels, directly or for the data reader.
 */
#include "engine/graphics/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "base/errors.h"

namespace Engine {

Color Color::Parse(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so it has to reach the end.
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text.front() == '#' &&
                            std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
    if (!wellFormed) throw Base::FormatError(fmt::format("'{}' is not a colour (#RRGGBB or #RRGGBBAA)", text));

    // Makes room for an opaque alpha: FF8000 becomes FF8000FF, whose green is 0x80 / 255, about
    // 0.5.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void DataTraits<Color>::Read(const DataReader& reader, Color& color) {
    const std::string& text = reader.Text();
    reader.Attempt([&] { color = Color::Parse(text); });
}

}  // namespace Engine
