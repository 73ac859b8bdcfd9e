#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Shared::Data {

/// Only the backend answers `DuplicateName`.
enum class ChangeNameResult : std::uint8_t { Ok = 1, DuplicateName, TooShort, TooLong, IllegalCharacters };

/// The nickname rules. Names are UTF-8, but lengths count UTF-16 code units, as the servers do.
namespace NameHelpers {

inline constexpr int NameLengthMin = 4;
inline constexpr int NameLengthMax = 20;
inline constexpr std::string_view DeniedChars = "\\\" ,./!@#$%^&*'\";+():|[]`";

int Utf16Length(std::string_view text);
/// "Player_" and five random hexadecimal digits.
std::string GenerateNickName();
ChangeNameResult GetChangeNameResult(std::string_view name);
/// Drops the denied characters and shortens what is too long. Raises an error when too little is left.
std::string GetClearName(std::string_view dirtyName);
/// The name as a label shows it, whatever a server sends: no longer than a player may type one.
std::string ShownName(std::string_view name);

}  // namespace NameHelpers

/// Bots are not held to the nickname rules.
namespace NamingHelper {

std::span<const std::string_view> BotNames();
/// Safe from any thread. Names repeat.
std::string GetBotName();

}  // namespace NamingHelper

}  // namespace Shared::Data
