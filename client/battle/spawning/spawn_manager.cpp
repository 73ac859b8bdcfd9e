/*
 * Turns what the room announces into characters in the scene. There are three ways in: the spawn
 * event of a player, that of a mob, and the list of transforms requested on initialisation. They
 * end in `SpawnMe`, `SpawnNetPlayer` or `SpawnNpc`, which share `BringToLife`. The first and the
 * last way park a character in `_awaitingPlayer` while its player is unknown, and `OnPlayersKnown`
 * picks it up from there. `ReadyToSpawn` asks for the own character and waits until `SpawnMe`
 * clears `_spawnInProgress`.
 */
#include "client/battle/spawning/spawn_manager.h"

#include "base/log.h"
#include "client/battle/camera/camera_controller.h"
#include "client/battle/repositories/local_repository_updater.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/repositories/room_capacity.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/player_manager.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/spawning/character_scene_nodes_manager.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/room/room_api.h"
#include "client/services/stages/available_npc_service.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/container/container.h"
#include "framework/logging/logger.h"
#include "shared/model/room/bounds.h"
#include "shared/model/room/events.h"
#include "shared/model/room/requests.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

using Engine::Vector3;
using Shared::Data::CharacterType;

/// What a character is spawned as: its node's name, and the components that are switched on, in order.
struct SpawnKind {
    const char* Name;
    std::vector<CharacterComponentType> Components;
};

namespace {

constexpr std::chrono::milliseconds kSpawnPollInterval{50};
constexpr std::chrono::seconds kSpawnLimit{10};
/// A catalogue row that is expected to be a queen.
constexpr int kQueenCatalogueId = 12;

using Kind = CharacterComponentType;
// The one kind with `PlayerInputMovement`. It goes without `NetMovement`, which the net player has
// in its place.
const SpawnKind kMe{"Me",
                    {Kind::Hp, Kind::PlayerInputMovement, Kind::Attack, Kind::AnimationController, Kind::MoveTracker,
                     Kind::SoundController}};
const SpawnKind kNetPlayer{"Net_Player", {Kind::Hp, Kind::NetMovement, Kind::AnimationController}};
// `SpawnNpc` returns null for a type that has no row here.
const Base::OrderedMap<CharacterType, SpawnKind> kNpcKinds{
    {CharacterType::Sheep, {"Sheep", {Kind::AnimationController, Kind::BotMoving, Kind::NetMovement}}},
    {CharacterType::Raw,
     {"RawBot", {Kind::Hp, Kind::STarget, Kind::NetMovement, Kind::AnimationController, Kind::RawBot}}},
    {CharacterType::Wolf, {"Wolf", {Kind::AnimationController, Kind::Wolf, Kind::BotMoving, Kind::NetMovement}}},
    {CharacterType::Dog, {"Dog", {Kind::AnimationController, Kind::NetMovement, Kind::ChargeAttacker}}},
    {CharacterType::Pig, {"Pig", {Kind::AnimationController, Kind::BotMoving, Kind::NetMovement}}},
    {CharacterType::Boar,
     {"Boar", {Kind::Hp, Kind::STarget, Kind::NetMovement, Kind::AnimationController, Kind::RawBot}}},
    {CharacterType::Queen, {"Queen", {Kind::AnimationController}}},
};

}  // namespace

void SpawnManager::Describe(Engine::Schema<SpawnManager>& schema) {
    using Self = SpawnManager;
    schema.Inherit<RoomManagerBase>().Inject(
        &Self::_repositoryContainer, &Self::_localRepositoryUpdater, &Self::_sceneNodesManager,
        &Self::_storageContainer, &Self::_cameraControllerProvider, &Self::_playerManager, &Self::_characterManager,
        &Self::_playerCharacterStatsProvider, &Self::_availableNpcService, &Self::_projectStatsProvider);
}

Base::Task<> SpawnManager::ReadyToSpawn() {
    // Raised before the event goes out. If it were raised afterwards, a quick answer could be
    // overwritten, and the wait would run to its limit.
    _spawnInProgress = true;
    RoomApi->SendEvent(Shared::Data::PlayerIsReadyToSpawnEvent(_playerCharacterStatsProvider->CharacterId(),
                                                               /*isRespawn=*/false, /*usePreviousCharacter=*/false));
    // Asked once, and only polled for: the room gives nobody a second live character.
    const Base::Stopwatch waiting;
    // Ends when `SpawnMe` clears the flag, or with an error when the connection to the room is
    // gone or 10 seconds have passed, which is about 200 polls.
    while (_spawnInProgress) {
        if (!ConnectionStatusProvider->IsConnectedToRoom()) throw Base::Error("ReadyToSpawn error: not in room");
        if (waiting.Elapsed() >= kSpawnLimit)
            throw Base::Error("ReadyToSpawn error: the character was not spawned in time");
        co_await Base::Time::Delay(kSpawnPollInterval);
    }
}

Base::Task<bool> SpawnManager::InitializeChild() {
    // The handlers are added before the existing characters are requested, so that one spawned
    // during that wait isn't missed. If a character comes both ways, `IsAlreadySpawned` stops the
    // second.
    _handlers.Add(*RoomApi, this, &SpawnManager::OnSpawned);
    _handlers.Add(*RoomApi, this, &SpawnManager::OnMobSpawned);
    co_await SpawnAlreadyExistsPlayers();
    co_return true;
}

void SpawnManager::FlushChild() {
    _handlers.Clear();
    CancelTasks();
    // Indexes mean something only within one room. An entry left here could be spawned in the next
    // one, as soon as a player with the same index is known there.
    _awaitingPlayer.clear();
}

Base::Task<> SpawnManager::SpawnAlreadyExistsPlayers() {
    const auto response =
        co_await RoomApi->SendRequest<Shared::Data::GetTransformsResponse>(Shared::Data::GetTransformsRequest());
    // Each unknown one costs a request, and the room has no more than this.
    const auto capacity =
        static_cast<std::size_t>(RoomCapacity::Of(*_storageContainer->RequireStorage()).LiveCharacters);
    // With a capacity of 20 and 25 listed, one error is logged and the first 20 are handled.
    if (response.Transforms.size() > capacity) {
        Logger->Error(fmt::format("The room lists {} characters, and holds {}: the rest are not asked for",
                                  response.Transforms.size(), capacity));
    }
    for (std::size_t index = 0; index < std::min(capacity, response.Transforms.size()); ++index)
        co_await SpawnExisting(response.Transforms[index]);
}

// Takes the transform by value, since the coroutine outlives the call that starts it. `captain`
// and `place` point into this copy and stay valid across the waits.
Base::Task<> SpawnManager::SpawnExisting(Shared::Data::TransformData transform) {
    ILiveCharacterRepository& live = _repositoryContainer->LiveCharacterRepository();
    if (!live.ContainsIndex(transform.CharacterIndex)) co_await FetchCharacter(transform.CharacterIndex);
    // A failed fetch shows up here as a missing record.
    const auto record = live.Get(transform.CharacterIndex);
    if (!record) co_return;
    const auto* captain = TrySpawnBot(transform);
    if (!captain) co_return;

    const Shared::Data::Position& place = *captain->Position;
    if (const auto playerIndex = record->PlayerIndex) {
        // An unknown player doesn't cost the character its place: it is parked with what is needed
        // to spawn it later. `WasThere` records that it came from the list, not from an
        // announcement.
        if (!co_await _playerManager->TryGetPlayer(*playerIndex)) {
            AwaitPlayer(*playerIndex,
                        {record->Index, {place.X, place.Y, place.Z}, captain->RotationYEuler, /*WasThere=*/true});
            co_return;
        }
        // The own character is left to `OnSpawned`, even if the room already lists it.
        if (playerIndex == MyRoomInfoProvider->MyPlayerIndex()) co_return;
    }

    // It may have died during the waits.
    if (!live.ContainsIndex(record->Index) || IsWithheld(*record)) co_return;
    // A raw with a player is shown as that player's character, with its height and rotation.
    // Everything else, a raw without a player included, becomes an NPC and passes on just x and z.
    Character* character =
        record->Type == CharacterType::Raw && record->PlayerIndex
            ? SpawnNetPlayer(*record, *record->PlayerIndex, {place.X, place.Y, place.Z}, captain->RotationYEuler)
            : SpawnNpc(*record, place.X, place.Z);
    // It was there before us, so it isn't seen arriving.
    if (character) character->SkipArrival();
}

// Has no result of its own: on success the record goes to the repository, and on failure an error
// is logged and the caller finds nothing there.
Base::Task<> SpawnManager::FetchCharacter(int characterIndex) {
    const auto response = co_await TrySendRequest<Shared::Data::GetCharacterResponse>(
        *this, *RoomApi, Shared::Data::GetCharacterRequest(characterIndex));
    if (response.Success() && response.Character) {
        _localRepositoryUpdater->AddLiveCharacter(*response.Character);
    } else {
        Logger->Error("Can't spawn character: GetCharacterResponse error " + response.Message);
    }
}

// Spawns nothing. It checks that the captain has a position inside the world and returns that
// part, or logs an error and returns null. The result points into `transform` and is good only as
// long as that is.
const Shared::Data::ZararoTransformData* SpawnManager::TrySpawnBot(const Shared::Data::TransformData& transform) const {
    const auto* captain = transform.RidiverTransforms.Find(Shared::Data::ZararoType::Captain);
    if (!captain || !captain->Position) {
        Logger->Error("SpawnAlreadyExistsPlayers error: can not get captain transform");
        return nullptr;
    }
    if (!Shared::Data::Bounds::IsInWorld(*captain->Position)) {
        Logger->Error(fmt::format("SpawnAlreadyExistsPlayers error: character {} stands outside the world",
                                  transform.CharacterIndex));
        return nullptr;
    }
    return captain;
}

void SpawnManager::OnSpawned(const Shared::Data::SpawnedEvent& event) {
    // The player first: without that record, the own character would not be recognised as it arrives.
    IPlayerRepository& players = _repositoryContainer->PlayerRepository();
    // A player record that is already held is kept, not replaced by the event's.
    if (event.Player && !players.ContainsIndex(event.Player->Index)) _localRepositoryUpdater->AddPlayer(*event.Player);
    const Record& record = Base::Required(event.Character, "The spawned character");
    _localRepositoryUpdater->AddLiveCharacter(record);
    // Without a held record nothing is spawned, since `OnCharacterSpawned` and `OnPlayersKnown`
    // look the character up there.
    if (!_repositoryContainer->LiveCharacterRepository().ContainsIndex(record.Index)) return;

    const auto point = FindSpawnPoint(event.SpawnPointId);
    if (!point) return;
    const Vector3 position{point->PositionX, point->PositionY, point->PositionZ};
    if (!players.ContainsIndex(event.PlayerIndex)) {
        return AwaitPlayer(event.PlayerIndex, {record.Index, position, point->RotationYEuler});
    }
    if (event.PlayerIndex == MyRoomInfoProvider->MyPlayerIndex()) {
        SpawnMe(record.Index, event.PlayerIndex, event.CharacterId, position, point->RotationYEuler);
    } else {
        SpawnNetPlayer(record, event.PlayerIndex, position, point->RotationYEuler);
    }
}

void SpawnManager::OnMobSpawned(const Shared::Data::MobSpawnedEvent& event) {
    const Record& announced = Base::Required(event.Character, "The spawned character");
    if (!Shared::Data::Bounds::IsInWorld(event.PositionX, event.PositionZ)) {
        return Logger->Error(fmt::format("OnMobSpawned: character {} comes at ({}, {}), outside the world",
                                         announced.Index, event.PositionX, event.PositionZ));
    }
    // Comes before the record is added, so a withheld mob gets no live record from this event.
    if (IsWithheld(announced)) return;
    _localRepositoryUpdater->AddLiveCharacter(announced);
    // The held record may be newer: the delta that names its owner can overtake this event.
    if (const auto held = _repositoryContainer->LiveCharacterRepository().Get(announced.Index))
        SpawnNpc(*held, event.PositionX, event.PositionZ);
}

// Searches the first map of the storage only. When the map or the point is missing, it logs an
// error and returns nothing, and `OnSpawned` then spawns nothing.
std::optional<Shared::Data::SpawnPoint> SpawnManager::FindSpawnPoint(int spawnPointId) const {
    const auto storage = _storageContainer->RequireStorage();
    const auto map = storage->Maps.begin();
    if (map == storage->Maps.end()) {
        Logger->Error("OnSpawned error: Can not get map");
        return std::nullopt;
    }
    if (const auto point = map->SpawnPoints[spawnPointId]) return *point;
    Logger->Error(fmt::format("OnSpawned error: Can not get spawnPoint {}", spawnPointId));
    return std::nullopt;
}

// Withholds characters in a single battle only. There a queen is held back whatever the service
// says, and any other kind when its catalogue id is not available.
bool SpawnManager::IsWithheld(const Record& record) const {
    return _projectStatsProvider->GameParameterId() == Services::Project::GameParameters::SINGLE &&
           (record.Type == CharacterType::Queen ||
            !_availableNpcService->CheckCharacterAvailability(record.CharacterId));
}

// Has to be asked before an object is taken. `OnCharacterSpawned` refuses a duplicate too, but by
// then `InstantiateMe` would have moved the living character, or a pool would have given up an
// object. It logs the duplicate itself, so callers just return.
bool SpawnManager::IsAlreadySpawned(int characterIndex) const {
    if (!_characterManager->TryGetCharacterByIndex(characterIndex)) return false;
    LogAlreadySpawned(characterIndex);
    return true;
}

void SpawnManager::AwaitPlayer(int playerIndex, Awaiting character) {
    Logger->Info(fmt::format("Character {} waits for player {}", character.CharacterIndex, playerIndex));
    // One player can have several characters waiting; they are spawned in the order in which they
    // were parked.
    _awaitingPlayer[playerIndex].push_back(character);
}

void SpawnManager::OnPlayersKnown(const Indexes& playerIndexes) {
    for (const int playerIndex : playerIndexes) {
        // Takes the entry out of the map before anything is spawned, so each parked character is
        // handled once. The handle is empty when nothing waits for this player.
        const auto entry = _awaitingPlayer.extract(playerIndex);
        if (entry.empty()) continue;
        for (const Awaiting& awaiting : entry.mapped()) {
            // The record is read afresh, as much can change during the wait. If character 5 was
            // parked for player 2 and has since died, or its record now names player 3 or nobody,
            // it is dropped for good.
            const auto record = _repositoryContainer->LiveCharacterRepository().Get(awaiting.CharacterIndex);
            if (!record || record->PlayerIndex != playerIndex || IsWithheld(*record)) continue;
            if (playerIndex == MyRoomInfoProvider->MyPlayerIndex()) {
                // The own character is spawned by its announcement alone, as when its player is known.
                if (!awaiting.WasThere)
                    SpawnMe(record->Index, playerIndex, record->CharacterId, awaiting.Position, awaiting.RotationY);
                continue;
            }
            // Unlike in `SpawnExisting`, a raw needs no test for a player here: the check above
            // has found the record's player equal to `playerIndex`.
            Character* character = record->Type == CharacterType::Raw
                                       ? SpawnNetPlayer(*record, playerIndex, awaiting.Position, awaiting.RotationY)
                                       : SpawnNpc(*record, awaiting.Position.x, awaiting.Position.z);
            if (character && awaiting.WasThere) character->SkipArrival();
        }
    }
}

void SpawnManager::SpawnMe(int characterIndex, int playerIndex, int characterId, Vector3 position, int rotationY) {
    if (IsAlreadySpawned(characterIndex)) return;
    Character& character = _sceneNodesManager->InstantiateMe(position, rotationY, characterId);
    // The camera controller may be missing, and the character is spawned all the same.
    if (auto* camera = _cameraControllerProvider->Get()) camera->SetFollowTarget(character.Transform());
    // The index is passed twice, as the character's player and as its owner.
    BringToLife(character, kMe, characterIndex, playerIndex, playerIndex);
    // Lets `ReadyToSpawn` go on, so it comes last, when the character is registered and its
    // components are on.
    _spawnInProgress = false;
}

// Returns null for a character that is already spawned, so callers must check before they use the
// result.
Character* SpawnManager::SpawnNetPlayer(const Record& record, int playerIndex, Vector3 position, int rotationY) {
    if (IsAlreadySpawned(record.Index)) return nullptr;
    Character& character = _sceneNodesManager->InstantiateOther(position, rotationY, record.CharacterId, playerIndex);
    BringToLife(character, kNetPlayer, record.Index, playerIndex, playerIndex);
    return &character;
}

Character* SpawnManager::SpawnNpc(const Record& record, float positionX, float positionZ) {
    const SpawnKind* kind = kNpcKinds.Find(record.Type);
    // The kind is looked up first, so an unlisted type gives null without being logged as a
    // duplicate.
    if (!kind || IsAlreadySpawned(record.Index)) return nullptr;
    // Only reports the mismatch: a sheep with catalogue id 12 is still spawned as a sheep.
    if (record.Type == CharacterType::Sheep && record.CharacterId == kQueenCatalogueId)
        Base::Log::Error("Spawn queen!");

    // NPCs start at height 0 and rotation 0, so x 4 and z -3 become (4, 0, -3). If the record
    // names a player, the object isn't listed among the bots whose transforms
    // `CharacterSceneNodesManager` reports.
    Character& character = _sceneNodesManager->InstantiateOther({positionX, 0, positionZ}, /*rotationY=*/0,
                                                                record.CharacterId, record.PlayerIndex);
    // Only a raw and a boar are given the record's player. Other kinds get none, so
    // `TryGetCharacterByPlayerIndex` doesn't find them. The owner is a separate value and is
    // passed for every kind.
    const bool isBot = record.Type == CharacterType::Raw || record.Type == CharacterType::Boar;
    BringToLife(character, *kind, record.Index, isBot ? record.PlayerIndex : std::nullopt, record.OwningPlayerIndex);
    return &character;
}

// The order matters: `OnCharacterSpawned` reads the character and player indexes that `Initialize`
// is given, so registering first would file a reused object under old ones. Components are
// switched on after that, in the order of the kind's list.
void SpawnManager::BringToLife(Character& character, const SpawnKind& kind, int characterIndex,
                               std::optional<int> playerIndex, std::optional<int> owner) {
    character.Transform().SetName(kind.Name);
    character.Initialize(characterIndex, playerIndex);
    _characterManager->OnCharacterSpawned(character);
    for (const CharacterComponentType type : kind.Components) character.ActivateComponent(type);
    // Set even when there is no owner, so that an object from a pool doesn't keep its former one.
    character.SetOwningPlayerIndex(owner.value_or(Character::kNoOwner));
}

}  // namespace Code::Battle
