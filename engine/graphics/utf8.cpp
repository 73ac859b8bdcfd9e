/*
 * Converts between UTF-8 and code points; decoding turns malformed input into U+FFFD instead of
 * failing.
 */
#include "engine/graphics/utf8.h"

#include <bit>

namespace Engine::Utf8 {

std::u32string Decode(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    std::u32string result;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            result += length == 0 ? lead : kReplacement;
            continue;
        }
        char32_t code = lead & (0x7Fu >> length);
        int read = 1;
        // A byte that does not continue the sequence is left for the next round, so a cut-off
        // sequence does not swallow the letter after it. E2 82 AC yields 2, then 0x82, then
        // 0x20AC.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (static_cast<char32_t>(text[at++]) & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        // The minimum rejects overlong forms, such as C0 80 for zero.
        const bool valid = read == length && code >= kSmallestOfLength[length] && code <= 0x10FFFF && !surrogate;
        result += valid ? code : kReplacement;
    }
    return result;
}

std::string Encode(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast keeps the low byte: for U+20AC `tail` is 2, 0xFF80 >> 2 ends in E0, and the
        // code's top bits add 2 to make E2.
        result += static_cast<char>(tail == 0 ? code : (0xFF80u >> tail) | code >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return result;
}

}  // namespace Engine::Utf8
