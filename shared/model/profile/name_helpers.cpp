/*
 * Measures, checks, cleans and shortens nicknames. Everything rests on `Utf16UnitsOf`, which lets
 * UTF-8 text be counted in UTF-16 units byte by byte, without decoding it.
 */
#include "shared/model/profile/name_helpers.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/guid.h"

namespace Shared::Data::NameHelpers {
namespace {

/// Counts a character at its first UTF-8 byte: a four-byte one is a surrogate pair.
int Utf16UnitsOf(char byte) {
    // Plain char may be signed, and a negative value would fail the comparison with 0xf0.
    const auto bits = static_cast<unsigned char>(byte);
    // Continuation bytes look like 10xxxxxx and belong to a character already counted.
    if ((bits & 0xc0) == 0x80) return 0;
    return bits >= 0xf0 ? 2 : 1;
}

/// Never splits a character.
void CutToUtf16Length(std::string& text, int length) {
    // Continuation bytes cost nothing, so a character that fits is kept to its last byte. With 1
    // unit left, a four-byte character takes the count to -1 and is dropped whole.
    std::size_t end = 0;
    while (end < text.size() && (length -= Utf16UnitsOf(text[end])) >= 0) ++end;
    text.resize(end);
}

}  // namespace

int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char byte : text) length += Utf16UnitsOf(byte);
    return length;
}

std::string GenerateNickName() {
    return "Player_" + Base::Guid::NewGuid().ToString().substr(0, 5);
}

ChangeNameResult GetChangeNameResult(std::string_view name) {
    // Comes before the length checks, so a short name with a denied character is reported as
    // illegal.
    if (name.find_first_of(DeniedChars) != std::string_view::npos || name.starts_with("bot_")) {
        return ChangeNameResult::IllegalCharacters;
    }
    const int length = Utf16Length(name);
    if (length > NameLengthMax) return ChangeNameResult::TooLong;
    return length < NameLengthMin ? ChangeNameResult::TooShort : ChangeNameResult::Ok;
}

std::string GetClearName(std::string_view dirtyName) {
    std::string name(dirtyName);
    std::erase_if(name, [](char byte) { return DeniedChars.find(byte) != std::string_view::npos; });
    if (Utf16Length(name) > NameLengthMax) CutToUtf16Length(name, NameLengthMax - 1);
    if (Utf16Length(name) < NameLengthMin) throw Base::Error(fmt::format("Minimum length is {}", NameLengthMin));
    return name;
}

// The first cut, at 80 bytes, bounds the work on long input. It may split a character, but valid
// text has used up its 20 units before that point.
std::string ShownName(std::string_view name) {
    // No character takes more than four bytes.
    std::string shown(name.substr(0, std::min(name.size(), std::size_t{4} * NameLengthMax)));
    CutToUtf16Length(shown, NameLengthMax);
    return shown;
}

}  // namespace Shared::Data::NameHelpers
