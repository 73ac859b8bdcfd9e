/*
 * Registers the room's human players and bots. Each record is shared by a common map and by either
 * the bot map or the two human maps, one by index and one by session. Add numbers a record and
 * enters it in the common map; its callers then fill the others. Conversion and removal must keep
 * these maps and the table of backend ids in step. Changes of status, controller and bot flag go
 * to the update manager, and the extensions at the end answer questions about who is playing.
 */
#include "shared/rules/state/player_repository.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/logging/logger.h"
#include "shared/model/time/time_provider.h"
#include "shared/rules/room/mutex_manager.h"
#include "shared/rules/state/update_managers.h"

namespace Shared::Gameplay {

using namespace Data;

namespace {

// Compares the status of each record in a snapshot: for Playing, Dead and Playing, a count of
// Playing gives 2. It takes no lock itself; both callers hold the players collection mutex.
int CountInStatus(const RecordMap<PlayerData>& players, ClientStatus status) {
    return static_cast<int>(std::ranges::count(players.Snapshot(), status, &PlayerData::Status));
}

}  // namespace

std::vector<int> PlayerRepository::GetHumanPlayerIndexes() const {
    std::vector<int> indexes;
    for (const PlayerPtr& player : GetAllHumanPlayers()) indexes.push_back(player->PlayerIndex());
    return indexes;
}

bool PlayerRepository::IsPlayerExist(int playerIndex) const {
    return _players.Find(playerIndex) != nullptr;
}

// Works for bots too, as the common map is searched. An unknown player raises an error, because an
// id has no null to return.
Base::Guid PlayerRepository::GetPlayerSessionId(int playerIndex) const {
    if (const auto player = _players.Find(playerIndex)) return player->SessionId;
    throw Base::KeyNotFoundError(fmt::format("GetPlayerSessionId error: player {} not exists", playerIndex));
}

int PlayerRepository::AddPlayer(const Base::Guid& sessionId, int backendId, std::vector<int> boosterList,
                                std::string playerId, std::string nickName) {
    const auto player = std::make_shared<PlayerData>();
    player->SetStringId(std::move(playerId));
    player->SetNickname(std::move(nickName));
    player->SessionId = sessionId;
    player->BoosterList = std::move(boosterList);

    // The fields are filled before this call because it also tracks the insert, and the maps below
    // need the index that it returns.
    const int index = Add(player, ClientStatus::New);
    _humanPlayers.Add(index, player);
    _humanPlayersBySession.Add(sessionId, player);
    _playersBackends.emplace(index, backendId);
    return index;
}

int PlayerRepository::AddBot(std::string name, int characterId) {
    const auto bot = std::make_shared<PlayerData>();
    bot->SetIsBot(true);
    bot->SetNickname(std::move(name));
    // Not entered in the session map, so looking a player up by this id finds no bot.
    bot->SessionId = Base::Guid::NewGuid();
    bot->OwnedCharacters = {characterId};

    // A bot may spawn at once, while a human begins as New and has to be moved on by a later
    // status change.
    const int index = Add(bot, ClientStatus::ReadyToSpawn);
    _botPlayers.Add(index, bot);
    return index;
}

// The record stays in the common map under its index, with its status. Afterwards the player is
// found by index but no longer by session. For a bot or an unknown index nothing happens.
void PlayerRepository::ConvertToBot(int playerIndex) {
    const auto player = _humanPlayers.Find(playerIndex);
    if (!player) return;
    // Comes before the flag is written, so that the update manager sees the player while still
    // human.
    _updateManager.InitChange(*player);
    player->SetIsBot(true);
    _botPlayers.Add(playerIndex, player);
    // This also drops the backend id, so GetBackendId is empty for a converted player.
    ForgetHuman(*player);
    _updateManager.TrackChange(playerIndex, true);
}

void PlayerRepository::RemoveBot(int playerIndex) {
    // The removal serves as the check: a human or an unknown index is not in this map, and the
    // common map is then left alone.
    if (!_botPlayers.Remove(playerIndex)) return;
    _updateManager.TrackRemove(playerIndex);
    _players.Remove(playerIndex);
}

void PlayerRepository::RemovePlayer(const Base::Guid& sessionId) {
    // This pointer keeps the record alive while the maps let go of it; ForgetHuman still reads the
    // index and session id from it at the end.
    const auto player = _humanPlayersBySession.Find(sessionId);
    if (!player) return;
    _updateManager.TrackRemove(player->PlayerIndex());
    _players.Remove(player->PlayerIndex());
    ForgetHuman(*player);
}

PlayerPtr PlayerRepository::GetPlayer(int playerIndex) const {
    return _players.Find(playerIndex);
}

PlayerPtr PlayerRepository::GetPlayer(const Base::Guid& sessionId) const {
    return _humanPlayersBySession.Find(sessionId);
}

// Empty for bots, which are given no entry, as well as for players who have left or been
// converted.
std::optional<int> PlayerRepository::GetBackendId(int playerIndex) const {
    const auto found = _playersBackends.find(playerIndex);
    return found == _playersBackends.end() ? std::nullopt : std::optional(found->second);
}

std::vector<PlayerPtr> PlayerRepository::GetAllHumanPlayers() const {
    return _humanPlayers.Snapshot();
}

std::vector<PlayerPtr> PlayerRepository::GetAllBotPlayers() const {
    return _botPlayers.Snapshot();
}

std::vector<PlayerPtr> PlayerRepository::GetAllPlayers() const {
    return _players.Snapshot();
}

int PlayerRepository::GetPlayersCount() const {
    return _players.Count();
}

int PlayerRepository::GetAllPlayersCountInStatus(ClientStatus status) const {
    const std::scoped_lock lock(_mutexManager.GetPlayersCollectionMutex());
    return CountInStatus(_players, status);
}

int PlayerRepository::GetHumanPlayersCountInStatus(ClientStatus status) const {
    const std::scoped_lock lock(_mutexManager.GetPlayersCollectionMutex());
    return CountInStatus(_humanPlayers, status);
}

void PlayerRepository::SetPlayerStatus(int playerUniqueIndex, ClientStatus status) {
    const auto player = _players.Find(playerUniqueIndex);
    if (!player)
        return _logger.Error(fmt::format("SetPlayerStatus error: no player found with index {}", playerUniqueIndex));
    // The mutex is asked for by player index, and only once the player is known to exist.
    const std::scoped_lock lock(_mutexManager.GetPlayerMutex(playerUniqueIndex));
    ChangeStatus(*player, status);
}

void PlayerRepository::SetSpawnedOn(int playerUniqueIndex) {
    const auto player = _players.Find(playerUniqueIndex);
    if (!player)
        return _logger.Error(fmt::format("SetSpawnedOn error: no player found with index {}", playerUniqueIndex));
    const std::scoped_lock lock(_mutexManager.GetPlayerMutex(playerUniqueIndex));
    // Stores the present UTC time in the record only; nothing is tracked for it.
    player->SpawnedOn = _timeProvider.UtcNow();
}

void PlayerRepository::SetPlayerStatus(const Base::Guid& sessionId, ClientStatus status) {
    const std::scoped_lock lock(_mutexManager.GetPlayersCollectionMutex());
    // Goes through all players instead of the session map, so a bot or a converted human is found
    // by session id too.
    for (const PlayerPtr& player : GetAllPlayers()) {
        // The snapshot gives const records, so the player is fetched again from the common map for
        // one that can be changed.
        if (player->SessionId == sessionId) return ChangeStatus(*_players.Find(player->PlayerIndex()), status);
    }
    _logger.Error(fmt::format("SetPlayerStatus error: no player found with sessionId {}", sessionId.ToString()));
}

void PlayerRepository::SetCharacterIndex(int playerIndex, int characterIndex) {
    const auto player = _players.Find(playerIndex);
    if (!player) return _logger.Error(fmt::format("SetCharacterIndex error: no player {} found", playerIndex));
    // Sets the field in the record alone. The index is not checked against the live characters
    // here.
    player->CurrentCharacterIndex = characterIndex;
}

std::vector<PlayerDataLight> PlayerRepository::GetPlayersLightData() const {
    std::vector<PlayerDataLight> records;
    // Covers humans and bots alike, each as a light copy.
    for (const PlayerPtr& player : GetAllPlayers()) records.push_back(player->GetLightData());
    return records;
}

void PlayerRepository::UpdateControlledBy(int playerIndex, std::optional<int> controlledByIndex) {
    const auto player = _players.Find(playerIndex);
    if (!player) return _logger.Error(fmt::format("UpdateControlledBy error: no player {} found", playerIndex));
    // `IsBot` always travels with the controller, so the delta must hold the true one.
    _updateManager.InitChange(*player);
    player->SetIsControlledBy(controlledByIndex);
    // An empty controller is tracked like any other value, which is how the end of control is
    // reported.
    _updateManager.TrackChange(playerIndex, controlledByIndex);
}

// Numbering, storing and tracking share the index mutex, so players enter the map in the order of
// their indexes and no index is given twice. The index must be set before the map uses it as key,
// and the status before the insert is tracked.
int PlayerRepository::Add(const std::shared_ptr<PlayerData>& player, ClientStatus status) {
    const std::scoped_lock lock(_mutexManager.GetIndexMutex());
    player->SetPlayerIndex(_playerLastIndex++);
    player->SetStatus(status, _timeProvider);
    _players.Add(player->PlayerIndex(), player);
    _updateManager.TrackInsert(*player);
    return player->PlayerIndex();
}

// Undoes what AddPlayer did beyond Add and leaves the common map alone: RemovePlayer erases the
// player there itself, while ConvertToBot needs the record to stay.
void PlayerRepository::ForgetHuman(const PlayerData& player) {
    _humanPlayers.Remove(player.PlayerIndex());
    _humanPlayersBySession.Remove(player.SessionId);
    _playersBackends.erase(player.PlayerIndex());
}

// The common end of both ways to set a status, by index and by session; each calls it with its
// lock held. Writing and tracking belong together, or the clients would keep the old status.
void PlayerRepository::ChangeStatus(PlayerData& player, ClientStatus status) {
    player.SetStatus(status, _timeProvider);
    _updateManager.TrackChange(player.PlayerIndex(), status);
}

int PlayerRepositoryExtensions::GetPlayersOnStatus(const IPlayerRepository& playerRepo, ClientStatus status) {
    return playerRepo.GetAllPlayersCountInStatus(status);
}

// Bots count as well. A player who is New, ready to spawn or dead does not.
int PlayerRepositoryExtensions::Living(const IPlayerRepository& playerRepo) {
    return GetPlayersOnStatus(playerRepo, ClientStatus::Playing);
}

bool PlayerRepositoryExtensions::NoLiving(const IPlayerRepository& playerRepo) {
    // Counts afresh on each call, so asking NoLiving and then YesLiving may give answers from two
    // different moments.
    return Living(playerRepo) <= 0;
}

bool PlayerRepositoryExtensions::YesLiving(const IPlayerRepository& playerRepo) {
    return Living(playerRepo) > 0;
}

}  // namespace Shared::Gameplay
