/*
 * Compares indices only: the character index decides which one is the player's own, the owning
 * player index which ones this client drives.
 */
#include "client/battle/character/ownership.h"

#include "client/battle/character/character.h"
#include "client/battle/room_flow/my_room_info_provider.h"

namespace Code::Battle {

bool IsOwnCharacter(const Character& character, const IMyRoomInfoProvider& room) {
    return room.MyCharacterIndex() == character.CharacterIndex();
}

bool IsDrivenHere(const Character& character, const IMyRoomInfoProvider& room) {
    return room.MyPlayerIndex() == character.OwningPlayerIndex();
}

}  // namespace Code::Battle
