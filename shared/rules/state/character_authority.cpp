/*
 * Decides by player index whether a session's player may act for a character. The two demanding
 * functions look the player up by session id, return quietly on success and throw for an unknown
 * session just as for a foreign character.
 */
#include "shared/rules/state/character_authority.h"

#include <fmt/core.h>

namespace Shared::Gameplay::CharacterAuthority {

bool Controls(const Data::PlayerData& player, const Data::LiveCharacterData& character) {
    // An empty optional equals no index, so a character without player and owner matches nobody.
    return character.PlayerIndex() == player.PlayerIndex() || character.OwningPlayerIndex() == player.PlayerIndex();
}

void Demand(const IPlayerRepository& players, const Base::Guid& sessionId, const Data::LiveCharacterData& character) {
    const PlayerPtr sender = players.GetPlayer(sessionId);
    if (sender && Controls(*sender, character)) return;
    throw Base::InvalidOperationError(
        fmt::format("The sender does not control character {}", character.CharacterIndex()));
}

void DemandAnimal(const IPlayerRepository& players, const Base::Guid& sessionId,
                  const Data::LiveCharacterData& character) {
    const PlayerPtr sender = players.GetPlayer(sessionId);
    // Stricter than Controls: a character with a player of its own is refused even to that player.
    if (sender && !character.PlayerIndex() && character.OwningPlayerIndex() == sender->PlayerIndex()) return;
    throw Base::InvalidOperationError(
        fmt::format("Character {} is no animal that the sender drives", character.CharacterIndex()));
}

}  // namespace Shared::Gameplay::CharacterAuthority
