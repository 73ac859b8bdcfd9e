/*
 * Fetches the room's records one kind after another and stores them in the matching repositories.
 * Each fetch is awaited before the next is sent, so the repositories fill in the order in which
 * Initialize lists them.
 */
#include "client/battle/repositories/repository_container.h"

#include "client/network/room/room_api.h"
#include "engine/container/container.h"
#include "framework/logging/logger.h"
#include "shared/model/room/requests.h"

namespace Code::Battle {

using namespace Shared::Data;

void RepositoryContainer::Describe(Engine::Schema<RepositoryContainer>& schema) {
    schema.Inject(&RepositoryContainer::_logger, &RepositoryContainer::_liveCharacterSyncedRepository,
                  &RepositoryContainer::_deadCharacterSyncedRepository,
                  &RepositoryContainer::_sceneObjectSyncedRepository, &RepositoryContainer::_playerSyncedRepository,
                  &RepositoryContainer::_roomApi);
}

// Record is deduced from the repository, while the caller names Request and Response. The callback
// is taken by value so that it survives the suspensions; the repository is a reference and must
// outlive the task.
template <class Request, class Response, class Record>
Base::Task<> RepositoryContainer::GetAll(ISyncedRepository<Record>& repository, OnInserted onInsertedEvent) {
    try {
        const Response response = co_await _roomApi->SendRequest<Response>(Request());
        // Thrown to reach the handler below, so an unsuccessful response ends like a failed
        // request: logged, with nothing added.
        if (!response.Success()) throw Base::Error(response.Message);
        Indexes indexes;
        // Only the indexes of accepted records are collected. If an Add throws halfway, the
        // records before it stay stored, but the callback is not run.
        for (const Record& record : response.Records) {
            if (repository.Add(record)) indexes.Add(record.Index);
        }
        if (onInsertedEvent) co_await onInsertedEvent(std::move(indexes));
    } catch (const std::exception& error) {
        _logger->Error(fmt::format("Equipments repository refresh error: {}", error.what()));
    }
}

Base::Task<> RepositoryContainer::Initialize() {
    co_await GetAll<GetAllLiveCharactersRequest, GetAllLiveCharactersResponse>(LiveCharacterRepository());
    co_await GetAll<GetAllDeadCharactersRequest, GetAllDeadCharactersResponse>(DeadCharacterRepository());
    co_await GetAll<GetAllPlayersRequest, GetAllPlayersResponse>(PlayerRepository());
    co_await GetAll<GetAllSceneObjectsRequest, GetAllSceneObjectsResponse>(SceneObjectRepository());
}

}  // namespace Code::Battle
