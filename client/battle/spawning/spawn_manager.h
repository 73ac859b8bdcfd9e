#pragma once

#include <map>
#include <optional>
#include <vector>

#include "client/battle/repositories/changes.h"
#include "client/battle/room_flow/room_calls.h"
#include "client/battle/room_flow/room_manager_base.h"
#include "engine/math/math.h"

namespace Code::Services {
class IAvailableNpcService;
class IProjectStatsProvider;
}  // namespace Code::Services
namespace Shared::Data {
class IStorageContainer;
struct LiveCharacterDataLight;
struct MobSpawnedEvent;
struct SpawnedEvent;
struct SpawnPoint;
struct TransformData;
struct ZararoTransformData;
}  // namespace Shared::Data

namespace Code::Battle {

class Character;
class ICameraControllerProvider;
class ICharacterManager;
class ICharacterSceneNodesManager;
class ILocalRepositoryUpdater;
class IPlayerCharacterStatsProvider;
class IPlayerManager;
class IRepositoryContainer;
struct SpawnKind;

/// Turns the room's characters into scene objects: those that were there at `Initialize`, and those announced later.
class ISpawnManager : public virtual Services::IInitializable {
public:
    /// Asks the room once for the own character, and completes when it is in the scene. Raises an error when the room
    /// is lost, or ten seconds pass without one.
    virtual Base::Task<> ReadyToSpawn() = 0;
    /// Spawns the characters that waited for these players' records, as far as they still live.
    virtual void OnPlayersKnown(const Indexes& playerIndexes) = 0;
};

class SpawnManager final : public RoomManagerBase, public ISpawnManager {
public:
    static void Describe(Engine::Schema<SpawnManager>& schema);

    Base::Task<> ReadyToSpawn() override;
    void OnPlayersKnown(const Indexes& playerIndexes) override;

private:
    using Record = Shared::Data::LiveCharacterDataLight;
    /// A player's character that came before the player's own record.
    struct Awaiting {
        int CharacterIndex = 0;
        Engine::Vector3 Position;
        int RotationY = 0;
        /// It was in the room before us, so it isn't seen arriving.
        bool WasThere = false;
    };

    Base::Task<bool> InitializeChild() override;
    void FlushChild() override;

    Base::Task<> SpawnAlreadyExistsPlayers();
    Base::Task<> SpawnExisting(Shared::Data::TransformData transform);
    Base::Task<> FetchCharacter(int characterIndex);
    /// Spawns nothing: gives the captain, if it has a position, and logs an error otherwise.
    const Shared::Data::ZararoTransformData* TrySpawnBot(const Shared::Data::TransformData& transform) const;

    void OnSpawned(const Shared::Data::SpawnedEvent& event);
    void OnMobSpawned(const Shared::Data::MobSpawnedEvent& event);
    std::optional<Shared::Data::SpawnPoint> FindSpawnPoint(int spawnPointId) const;
    /// A single battle leaves out the queen, and the kinds that the player has not unlocked.
    bool IsWithheld(const Record& record) const;
    /// A character announced during the initial pass comes by both ways.
    bool IsAlreadySpawned(int characterIndex) const;
    void AwaitPlayer(int playerIndex, Awaiting character);

    void SpawnMe(int characterIndex, int playerIndex, int characterId, Engine::Vector3 position, int rotationY);
    /// These two give null when the character is not spawned here.
    Character* SpawnNetPlayer(const Record& record, int playerIndex, Engine::Vector3 position, int rotationY);
    Character* SpawnNpc(const Record& record, float positionX, float positionZ);
    void BringToLife(Character& character, const SpawnKind& kind, int characterIndex, std::optional<int> playerIndex,
                     std::optional<int> owner);

    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<ILocalRepositoryUpdater> _localRepositoryUpdater;
    Engine::Injected<ICharacterSceneNodesManager> _sceneNodesManager;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<ICameraControllerProvider> _cameraControllerProvider;
    Engine::Injected<IPlayerManager> _playerManager;
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IPlayerCharacterStatsProvider> _playerCharacterStatsProvider;
    Engine::Injected<Services::IAvailableNpcService> _availableNpcService;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    RoomHandlers _handlers;
    bool _spawnInProgress = false;
    /// By player index. A character that dies meanwhile is skipped when its player comes; one whose player never
    /// comes goes with the battle.
    std::map<int, std::vector<Awaiting>> _awaitingPlayer;
};

}  // namespace Code::Battle
