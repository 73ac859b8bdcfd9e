#pragma once

#include <string>

#include "shared/model/storage/storage_container.h"

namespace Velmor {
class IRequestSender;
}

namespace Code::Network {

/// The client's static data: downloaded from a backend on request, or set from the game's own copy. Updates run on the
/// main thread. It is bound under its own class too.
class ClientStorageContainer final : public Shared::Data::StorageContainer, public Base::TaskScope {
public:
    ClientStorageContainer(Velmor::IRequestSender& requestSender, Velmor::IVelmorLogger& logger,
                           Velmor::ISerializer& serializer, Velmor::ITaskSchedulerFactory& taskSchedulerFactory);

    /// Points the container at a backend, and drops its status subscribers.
    void Initialize(std::string backendUrl);
    void Initialize(std::shared_ptr<Shared::Data::DataStorage> storage) { SetStorage(std::move(storage)); }

    /// Downloads the storage unless the one held has the backend's versions. False, keeping the old storage, on any
    /// failure and while another download runs.
    Base::Task<bool> TryUpdateOnce();

    /// The client never updates by the clock.
    Base::Task<> CheckUpdates() override { return Base::Completed(); }

private:
    Base::Task<bool> Update();
    Base::Task<bool> Download();
    bool Fail(const std::string& error);

    Velmor::IRequestSender& _requestSender;
    std::string _backendUrl;
    bool _isLoadingData = false;
};

}  // namespace Code::Network
