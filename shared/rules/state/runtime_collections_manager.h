/*
 * Declares how characters enter the room: animals by kind and coordinates, and players' characters
 * through a call that also hands back what the caller needs for its announcement. The
 * implementation keeps no characters of its own; it writes them to the character repository and
 * links them to players in the player repository.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/logging/logger.h"
#include "shared/rules/room/catalogue.h"
#include "shared/rules/room/mutex_manager.h"
#include "shared/rules/state/live_character_repository.h"
#include "shared/rules/state/player_repository.h"

namespace Shared::Gameplay {

/// A player's new character, and where it entered the map.
struct SpawnResult {
    Data::LiveCharacterDataLight Character;
    // The constructor doesn't take it, so it stays 0 until the code that chose the point fills it
    // in.
    int SpawnPointId = 0;

    // Explicit, so that light data never turns into a spawn result unnoticed.
    explicit SpawnResult(Data::LiveCharacterDataLight character) : Character(std::move(character)) {}
};

/// Creates live characters from the catalogue.
class IRuntimeCollectionsManager {
public:
    virtual ~IRuntimeCollectionsManager() = default;

    virtual void SpawnAllAiCharacters() = 0;
    /// Creates an animal and returns its index.
    virtual int SpawnCharacter(int characterId, float positionX, float positionZ) = 0;
    /// Creates a player's character. No insertion is broadcast: the caller announces it.
    virtual SpawnResult UpdateCollectionsOnSpawn(int playerIndex, const Data::Position& position, int rotationYEuler,
                                                 int playerCharacterId) = 0;
};

class RuntimeCollectionsManager final : public IRuntimeCollectionsManager {
public:
    // Keeps references only, so everything passed in has to outlive the manager.
    RuntimeCollectionsManager(IPlayerRepository& players, ILiveCharacterRepository& characters,
                              IMutexManager& mutexManager, Velmor::IVelmorLogger& logger, const Catalogue& catalogue)
        : _players(players),
          _characters(characters),
          _mutexManager(mutexManager),
          _logger(logger),
          _catalogue(catalogue) {}

    void SpawnAllAiCharacters() override;
    int SpawnCharacter(int characterId, float positionX, float positionZ) override;
    SpawnResult UpdateCollectionsOnSpawn(int playerIndex, const Data::Position& position, int rotationYEuler,
                                         int playerCharacterId) override;

    // Outside the interface, so reachable only through the concrete type. An empty `playerIndex`
    // makes a character without a player, and the result still has to be placed.
    int CreateCharacterData(std::optional<int> playerIndex, int characterId, bool toTrackInsert);
    void ApplyBoosters(const std::vector<int>& boosterList, const Data::LiveCharacterData& character);
    void AddBots(int /*botsCount*/) {}

private:
    // Needs the index of a character already stored. It overwrites the current health, so anything
    // that adds to health comes after it.
    void Place(int characterIndex, const Data::ZararoTransformData& transform, int health);
    void ApplyBooster(const Data::Booster& booster, const Data::LiveCharacterData& character);

    IPlayerRepository& _players;
    ILiveCharacterRepository& _characters;
    IMutexManager& _mutexManager;
    Velmor::IVelmorLogger& _logger;
    const Catalogue& _catalogue;
};

}  // namespace Shared::Gameplay
