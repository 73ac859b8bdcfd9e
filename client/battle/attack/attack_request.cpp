/*
 * Packs both characters' indices with the target's present facing and place into one AttackEvent
 * and sends it to the room.
 */
#include "client/battle/attack/attack_request.h"

#include "client/battle/npc/s_target_component.h"
#include "client/network/room/room_api.h"
#include "shared/model/room/events.h"

namespace Code::Battle {

void RequestAttack(Network::IRoomApi& room, const Character& attacker, const ISTarget& target, float duration) {
    const Engine::Vector3 position = target.Position();
    // The height is left out: a target at (3, 0.5, 7) is sent as 3 and 7.
    room.SendEvent(Shared::Data::AttackEvent(attacker.CharacterIndex(), target.CharacterIndex(),
                                             target.Direction() == SheepDirection::Right, position.x, position.z,
                                             duration));
}

}  // namespace Code::Battle
