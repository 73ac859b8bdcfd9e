#pragma once

namespace Code::Network {
class IRoomApi;
}

namespace Code::Battle {

class Character;
class ISTarget;

/// The game time of an attack or a search that has not happened yet.
inline constexpr float kLongAgo = -1e9f;
/// What an attack is expected to last, in seconds. The room goes by its own catalogue.
inline constexpr float kUsualAttackTime = 2;

/// Asks the room for an attack on `target` where it stands now. The room confirms by relaying it, and refuses silently.
void RequestAttack(Network::IRoomApi& room, const Character& attacker, const ISTarget& target,
                   float duration = kUsualAttackTime);

}  // namespace Code::Battle
