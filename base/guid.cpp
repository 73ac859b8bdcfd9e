/*
 * Makes, reads and writes 128-bit identifiers. `Parse` and `ToString` share one table of digit
 * positions, so the mixed byte order of the text is settled in a single place.
 */
#include "base/guid.h"

#include <charconv>
#include <random>

namespace Base {
namespace {

// Also the pattern for `Parse`: it sets the length and where hyphens stand.
constexpr std::string_view kEmptyText = "00000000-0000-0000-0000-000000000000";
/// Where each byte's two digits stand in the text.
constexpr std::array<std::size_t, 16> kDigitsAt = {6, 4, 2, 0, 11, 9, 16, 14, 19, 21, 24, 26, 28, 30, 32, 34};

}  // namespace

Guid Guid::NewGuid() {
    // The system's entropy, not a seeded generator: a session id must not be guessable.
    std::random_device entropy;
    Guid guid;
    unsigned bits = 0;
    for (std::size_t i = 0; i < guid.Bytes.size(); ++i) {
        // Each 32-bit draw serves four bytes, lowest first.
        bits = i % 4 == 0 ? entropy() : bits >> 8;
        guid.Bytes[i] = static_cast<std::uint8_t>(bits);
    }
    // Version 4, variant 1.
    guid.Bytes[7] = (guid.Bytes[7] & 0x0f) | 0x40;
    // Byte 8 opens the fourth group; with its top bits set to 10, that group starts with 8, 9, a
    // or b.
    guid.Bytes[8] = (guid.Bytes[8] & 0x3f) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != kEmptyText.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((text[i] == '-') != (kEmptyText[i] == '-')) return std::nullopt;
    }
    Guid guid;
    for (std::size_t i = 0; i < guid.Bytes.size(); ++i) {
        const char* digits = &text[kDigitsAt[i]];
        // Both characters must be consumed: "0x" stops after the zero and is refused.
        if (std::from_chars(digits, digits + 2, guid.Bytes[i], 16).ptr != digits + 2) return std::nullopt;
    }
    return guid;
}

std::string Guid::ToString() const {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text(kEmptyText);
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        text[kDigitsAt[i]] = kDigits[Bytes[i] >> 4];
        text[kDigitsAt[i] + 1] = kDigits[Bytes[i] & 0x0f];
    }
    return text;
}

}  // namespace Base
