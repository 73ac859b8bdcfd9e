/*
 * Brings the client's static data into step with a backend. An update first asks for the backend's
 * two versions and downloads the whole storage only when the held one differs. The requests go to
 * the address last given to `Initialize`. `_isLoadingData` covers the download but not the version
 * check, so several updates may ask for versions while one at most goes on to download.
 */
#include "client/network/backend/client_storage_container.h"

#include <fmt/format.h>

#include "client/network/peer/request_sender.h"
#include "shared/model/backend/requests.h"
#include "shared/model/backend/responses.h"
#include "shared/model/storage/storage_blob.h"
#include "shared/model/storage/storage_bounds.h"

namespace Code::Network {

using namespace Shared::Data;

ClientStorageContainer::ClientStorageContainer(Velmor::IRequestSender& requestSender, Velmor::IVelmorLogger& logger,
                                               Velmor::ISerializer& serializer,
                                               Velmor::ITaskSchedulerFactory& taskSchedulerFactory)
    : StorageContainer(nullptr, logger, serializer, taskSchedulerFactory), _requestSender(requestSender) {}

void ClientStorageContainer::Initialize(std::string backendUrl) {
    _backendUrl = std::move(backendUrl);
    DropSubscribers();
}

Base::Task<bool> ClientStorageContainer::TryUpdateOnce() {
    if (_isLoadingData) co_return false;
    try {
        // Awaited inside the try rather than handed on as a task, so that what a request or the
        // unpacking throws ends up in the handler below.
        co_return co_await Update();
    } catch (const std::exception& error) {
        IsUpdating = false;
        // Left set, this flag would make every later call return false at once.
        _isLoadingData = false;
        co_return Fail(fmt::format("Storage update failed: {}", error.what()));
    }
}

Base::Task<bool> ClientStorageContainer::Update() {
    ChangeStatus(StorageContainerStatus::CheckingUpdates);
    const auto version = co_await _requestSender.SendRequest<GetCurrentStorageVersionResponse>(
        _backendUrl, GetCurrentStorageVersionRequest());
    if (!version.Success()) co_return Fail("Error getting storage version: " + version.Message);

    const std::shared_ptr<DataStorage> held = GetStorage();
    // Both versions must match: a held 7/3 is downloaded again when the backend reports 7/4. With
    // no storage held, the download always follows.
    if (held && held->DatabaseVersion == version.CurrentDatabaseVersion &&
        held->ServerVersion == version.CurrentBackendVersion) {
        co_return true;
    }
    // Another update may have begun its download during the wait.
    co_return !_isLoadingData && co_await Download();
}

Base::Task<bool> ClientStorageContainer::Download() {
    // Set before the first wait, so an update that resumes while this request is under way sees it
    // and gives up.
    _isLoadingData = true;
    const auto response =
        co_await _requestSender.SendRequest<GetStorageHttpResponse>(_backendUrl, GetStorageHttpRequest());
    if (!response.Success()) {
        _isLoadingData = false;
        co_return Fail("Error getting storage: " + response.Message);
    }

    // Built and checked apart from the held storage, which is replaced only once no fault is
    // found.
    auto storage = std::make_shared<DataStorage>(StorageBlob::Unpack(response.SerializedAndCompressedStorage));
    if (const auto fault = StorageFault(*storage)) {
        _isLoadingData = false;
        co_return Fail("Error getting storage: " + *fault);
    }
    // Both flags stay up until the status has been announced, so an update started from within
    // that announcement returns false instead of downloading again.
    IsUpdating = true;
    SetStorage(std::move(storage));
    ChangeStatus(StorageContainerStatus::Updated);
    IsUpdating = false;
    _isLoadingData = false;
    co_return true;
}

// The result is always false, which lets a caller log, announce and finish in a single
// `co_return`.
bool ClientStorageContainer::Fail(const std::string& error) {
    Logger.Error(error);
    ChangeStatus(StorageContainerStatus::OperationFailed);
    return false;
}

}  // namespace Code::Network
