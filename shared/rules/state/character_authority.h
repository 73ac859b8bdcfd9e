#pragma once

#include "shared/rules/state/live_character_repository.h"
#include "shared/rules/state/player_repository.h"

/// A client may act only with its player's own characters and with the animals that the room has handed to it.
namespace Shared::Gameplay::CharacterAuthority {

bool Controls(const Data::PlayerData& player, const Data::LiveCharacterData& character);
/// Raises `InvalidOperationError` unless the session has a player that controls the character.
void Demand(const IPlayerRepository& players, const Base::Guid& sessionId, const Data::LiveCharacterData& character);
/// The same for what only an animal does: the character must be one that the session's player drives.
void DemandAnimal(const IPlayerRepository& players, const Base::Guid& sessionId,
                  const Data::LiveCharacterData& character);

}  // namespace Shared::Gameplay::CharacterAuthority
