#pragma once

#include <memory>
#include <vector>

#include "shared/model/random/random.h"
#include "shared/rules/combat/life_timer_manager.h"
#include "shared/rules/room/game_parameters_provider.h"
#include "shared/rules/state/live_character_repository.h"
#include "shared/rules/state/player_repository.h"
#include "shared/rules/state/runtime_collections_manager.h"

namespace Shared::Gameplay {

/// Places players' characters, using every spawn point of the map once before any is used again.
class ISpawnManager {
public:
    virtual ~ISpawnManager() = default;

    /// Gives the player a new character. Raises an error for a player that has a live one: every extra character
    /// would swell each snapshot for every newcomer.
    virtual SpawnResult ProcessSpawn(int playerIndex, int characterId) = 0;
};

class SpawnManager final : public ISpawnManager {
public:
    SpawnManager(IPlayerRepository& players, IRuntimeCollectionsManager& collectionsManager,
                 Data::IRandomProvider& randomProvider, const IGameParametersProvider& gameParametersProvider,
                 const ILiveCharacterRepository& characters, ILifeTImerManager& lifeTImerManager)
        : _players(players),
          _collectionsManager(collectionsManager),
          _randomProvider(randomProvider),
          _gameParametersProvider(gameParametersProvider),
          _characters(characters),
          _lifeTImerManager(lifeTImerManager) {}

    SpawnResult ProcessSpawn(int playerIndex, int characterId) override;

private:
    Data::SpawnPoint TakeSpawnPoint();
    /// Null when the player has no character, or only a dead one.
    CharacterPtr LiveCharacterOf(int playerIndex) const;

    IPlayerRepository& _players;
    IRuntimeCollectionsManager& _collectionsManager;
    Data::IRandomProvider& _randomProvider;
    const IGameParametersProvider& _gameParametersProvider;
    const ILiveCharacterRepository& _characters;
    ILifeTImerManager& _lifeTImerManager;
    std::vector<Data::SpawnPoint> _remainingSpawns;
};

class ISpawnManagerFactory {
public:
    virtual ~ISpawnManagerFactory() = default;

    /// A new manager, with its own round of spawn points, on every call.
    virtual std::unique_ptr<ISpawnManager> GetSpawnManager() = 0;
};

class SpawnManagerFactory final : public ISpawnManagerFactory {
public:
    /// Takes what `SpawnManager` does.
    template <class... Services>
    explicit SpawnManagerFactory(Services&... services) : _prototype(services...) {}

    std::unique_ptr<ISpawnManager> GetSpawnManager() override { return std::make_unique<SpawnManager>(_prototype); }

private:
    const SpawnManager _prototype;
};

}  // namespace Shared::Gameplay
