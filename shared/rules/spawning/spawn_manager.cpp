/*
 * Spawns a player's character at a place drawn from a shrinking pool of the map's spawn points. A
 * request must first pass the checks, which throw; then the player's status and spawn time are
 * set, a point is taken, the collections are updated and the life timer starts. The pool lives as
 * long as the manager and is refilled from the map when it runs empty.
 */
#include "shared/rules/spawning/spawn_manager.h"

#include <fmt/core.h>

namespace Shared::Gameplay {

using namespace Data;

namespace {

constexpr int kLifeSeconds = 100;

}  // namespace

SpawnResult SpawnManager::ProcessSpawn(int playerIndex, int characterId) {
    const PlayerPtr player = _players.GetPlayer(playerIndex);
    if (!player) throw Base::KeyNotFoundError(fmt::format("ProcessSpawn error: can not get player {}", playerIndex));
    if (player->Status() == ClientStatus::Dead)
        throw Base::InvalidOperationError("ProcessSpawn error: player was dead - can not spawn");
    if (const CharacterPtr alive = LiveCharacterOf(playerIndex)) {
        // A request to spawn first marked it ready; with its character alive it is still playing.
        _players.SetPlayerStatus(playerIndex, ClientStatus::Playing);
        throw Base::InvalidOperationError(fmt::format("ProcessSpawn error: player {} already has the live character {}",
                                                      playerIndex, alive->CharacterIndex()));
    }
    _players.SetPlayerStatus(playerIndex, ClientStatus::Playing);
    _players.SetSpawnedOn(playerIndex);

    const SpawnPoint point = TakeSpawnPoint();
    const Position position(point.PositionX, point.PositionY, point.PositionZ);
    SpawnResult result =
        _collectionsManager.UpdateCollectionsOnSpawn(playerIndex, position, point.RotationYEuler, characterId);
    result.SpawnPointId = point.Id;
    // The timer needs the character's index, which is known only from the result of the
    // collections update.
    _lifeTImerManager.StartTimer(result.Character.Index, kLifeSeconds);
    return result;
}

SpawnPoint SpawnManager::TakeSpawnPoint() {
    if (_remainingSpawns.empty()) {
        for (const SpawnPoint& point : Base::Required(_gameParametersProvider.Map(), "map").SpawnPoints)
            _remainingSpawns.push_back(point);
    }
    // Still empty after the refill means that the map lists no points, and the draw below would
    // have nothing to take.
    if (_remainingSpawns.empty()) throw Base::ArgumentOutOfRangeError("The map has no spawn points");

    // Relies on an upper bound that is never drawn: with three points left, the index is 0, 1 or
    // 2.
    const auto drawn = _remainingSpawns.begin() + _randomProvider.Next(0, static_cast<int>(_remainingSpawns.size()));
    // Copied before the erase, which destroys the element and invalidates the iterator.
    SpawnPoint point = *drawn;
    _remainingSpawns.erase(drawn);
    return point;
}

CharacterPtr SpawnManager::LiveCharacterOf(int playerIndex) const {
    const CharacterPtr current = _characters.GetCurrentCharacter(playerIndex);
    // A dead character is taken out of the repository, but stays the player's current one.
    const CharacterPtr character = current ? _characters.GetCharacter(current->CharacterIndex()) : nullptr;
    return character && character->IsAlive ? character : nullptr;
}

}  // namespace Shared::Gameplay
