#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "base/signal.h"
#include "base/task.h"
#include "shared/model/storage/data_storage.h"

namespace Velmor {
class ITaskScheduler;
class ITaskSchedulerFactory;
}  // namespace Velmor

namespace Shared::Data {

enum class StorageContainerStatus : int { Idle = 1, CheckingUpdates = 2, Updated = 3, OperationFailed = 4 };

/// Holds the current static data. Safe from any thread.
class IStorageContainer {
public:
    using StatusHandler = std::function<void(StorageContainerStatus)>;

    virtual ~IStorageContainer() = default;

    /// Null until one is loaded. An update replaces it, so ask on every use, and hold it while you use its rows.
    virtual std::shared_ptr<DataStorage> GetStorage() const = 0;
    virtual bool IsReadyForRequests() const = 0;
    /// Begins checking for updates.
    virtual void Start(std::string containerVersion) = 0;
    /// The handler runs on the thread that changes the status.
    virtual Base::Connection SubscribeOnStorageUpdated(StatusHandler handler) = 0;

    /// `GetStorage`, raising `MissingValueError` in place of null.
    std::shared_ptr<DataStorage> RequireStorage() const;
};

/// Where a server's container gets its data.
class IStorageContainerUpdater {
public:
    virtual ~IStorageContainerUpdater() = default;

    virtual Base::Task<std::string> GetActiveVersion() = 0;
    virtual Base::Task<StaticDataTables> GetStorage() = 0;
};

/// A container whose subclass knows how to update it. One that is started must be owned by a `shared_ptr`.
class StorageContainer : public IStorageContainer, public std::enable_shared_from_this<StorageContainer> {
public:
    std::shared_ptr<DataStorage> GetStorage() const override;
    bool IsReadyForRequests() const override;
    void Start(std::string containerVersion) override;
    Base::Connection SubscribeOnStorageUpdated(StatusHandler handler) override;
    virtual Base::Task<> CheckUpdates() = 0;

    /// Changes no status and tells nobody.
    void SetStorage(std::shared_ptr<DataStorage> storage);
    StorageContainerStatus Status() const { return _status; }

protected:
    /// `containerUpdater` may be null.
    StorageContainer(IStorageContainerUpdater* containerUpdater, Velmor::IVelmorLogger& logger,
                     Velmor::ISerializer& serializerFactory, Velmor::ITaskSchedulerFactory& taskSchedulerFactory);

    /// Sets the status, then tells the subscribers.
    void ChangeStatus(StorageContainerStatus newStatus);
    void DropSubscribers();

    IStorageContainerUpdater* const ContainerUpdater;
    Velmor::IVelmorLogger& Logger;
    Velmor::ISerializer& SerializerFactory;
    Velmor::ITaskSchedulerFactory& TaskSchedulerFactory;
    const std::shared_ptr<Velmor::ITaskScheduler> TaskScheduler;
    std::string ContainerVersion;
    std::atomic<bool> IsUpdating = false;

private:
    using StatusSignal = Base::Signal<StorageContainerStatus>;

    std::atomic<StorageContainerStatus> _status = StorageContainerStatus::Idle;
    mutable std::mutex _mutex;
    std::shared_ptr<DataStorage> _storage;
    std::shared_ptr<StatusSignal> _onStorageUpdatedEvent = std::make_shared<StatusSignal>();
};

/// A container for data that never changes.
class FixedStorageContainer final : public IStorageContainer {
public:
    explicit FixedStorageContainer(DataStorage storage) : _storage(std::make_shared<DataStorage>(std::move(storage))) {}

    std::shared_ptr<DataStorage> GetStorage() const override { return _storage; }
    bool IsReadyForRequests() const override { return true; }
    void Start(std::string /*containerVersion*/) override {}
    Base::Connection SubscribeOnStorageUpdated(StatusHandler /*handler*/) override { return {}; }

private:
    const std::shared_ptr<DataStorage> _storage;
};

}  // namespace Shared::Data
