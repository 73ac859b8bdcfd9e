#pragma once

namespace Code::Battle {

class Character;
class IMyRoomInfoProvider;

/// Whether it is the character that the player plays.
bool IsOwnCharacter(const Character& character, const IMyRoomInfoProvider& room);
/// Whether this client moves it and sends its attacks. The room may hand an animal over in any frame.
bool IsDrivenHere(const Character& character, const IMyRoomInfoProvider& room);

}  // namespace Code::Battle
