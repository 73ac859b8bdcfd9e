/*
 * Keeps a map of the players present in the room, apart from the player repository, which also
 * holds those who have left. The map is filled from the repository at start and then follows the
 * connect and disconnect notices. A player missing from it is requested from the room and handed
 * to the repository updater.
 */
#include "client/battle/room_flow/player_manager.h"

#include "client/battle/repositories/local_repository_updater.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/room_calls.h"
#include "client/network/room/room_api.h"
#include "engine/container/container.h"
#include "shared/model/room/requests.h"

namespace Code::Battle {

using Shared::Data::GetPlayerDataRequest;
using Shared::Data::GetPlayerDataResponse;

void PlayerManager::Describe(Engine::Schema<PlayerManager>& schema) {
    schema.Inject(&PlayerManager::_repositoryContainer, &PlayerManager::_localRepositoryUpdater,
                  &PlayerManager::_roomApi);
}

Base::Task<bool> PlayerManager::Initialize() {
    _playersByIndex.Clear();
    IPlayerRepository& players = _repositoryContainer->PlayerRepository();
    // The view gives plain references, so `Get` is called for the shared pointer. The map thus
    // shares the repository's record and sees changes made to it in place.
    for (const auto& player : players.GetAll()) _playersByIndex.Set(player.Index, players.Get(player.Index));
    co_return true;
}

void PlayerManager::OnPlayersConnected(const Indexes& playerIndexes) {
    for (const int index : playerIndexes) {
        // The record must be in the repository before this notice is handled: an index without one
        // is skipped.
        if (Player player = _repositoryContainer->PlayerRepository().Get(index)) _playersByIndex.Set(index, player);
    }
}

void PlayerManager::OnPlayersDisconnected(const Indexes& playerIndexes) {
    for (const int index : playerIndexes) _playersByIndex.Remove(index);
}

Base::Task<IPlayerManager::Player> PlayerManager::TryGetPlayer(int playerIndex) {
    if (const Player* known = _playersByIndex.Find(playerIndex)) co_return *known;

    const auto response =
        co_await TrySendRequest<GetPlayerDataResponse>(*this, *_roomApi, GetPlayerDataRequest(playerIndex));
    // A refusal and a time-out both end here, as `TrySendRequest` turns them into an unsuccessful
    // response.
    if (!response.Success() || !response.PlayerData) co_return nullptr;
    _localRepositoryUpdater->AddPlayer(*response.PlayerData);
    // The stored record is returned, not the response's copy, and it is null if the repository
    // holds none. The map is left as it was, for presence is recorded by `Initialize` and
    // `OnPlayersConnected`.
    co_return _repositoryContainer->PlayerRepository().Get(response.PlayerData->Index);
}

}  // namespace Code::Battle
