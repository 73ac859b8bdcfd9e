/*
 * Keeps the current storage and polls for updates through the subclass's CheckUpdates, which Start
 * puts on a timer. One mutex guards both the storage pointer and the pointer to the subscribers'
 * signal; the status and the updating flag are atomics read without it. Readers get a shared
 * pointer, so a replaced storage lives on until its last reader lets go.
 */
#include "shared/model/storage/storage_container.h"

#include "framework/scheduling/task_scheduler.h"

namespace Shared::Data {
namespace {

constexpr int kFirstCheckMs = 1000;
constexpr int kCheckPeriodMs = 5000;

}  // namespace

std::shared_ptr<DataStorage> IStorageContainer::RequireStorage() const {
    std::shared_ptr<DataStorage> storage = GetStorage();
    if (!storage) Base::ThrowMissing("static game data");
    return storage;
}

StorageContainer::StorageContainer(IStorageContainerUpdater* containerUpdater, Velmor::IVelmorLogger& logger,
                                   Velmor::ISerializer& serializerFactory,
                                   Velmor::ITaskSchedulerFactory& taskSchedulerFactory)
    : ContainerUpdater(containerUpdater),
      Logger(logger),
      SerializerFactory(serializerFactory),
      TaskSchedulerFactory(taskSchedulerFactory),
      TaskScheduler(taskSchedulerFactory.GetTaskScheduler()) {}

std::shared_ptr<DataStorage> StorageContainer::GetStorage() const {
    const std::scoped_lock lock(_mutex);
    return _storage;
}

void StorageContainer::SetStorage(std::shared_ptr<DataStorage> storage) {
    const std::scoped_lock lock(_mutex);
    // The swap leaves the old storage in the parameter, which outlives the lock, so its tables are
    // not freed under the mutex.
    _storage.swap(storage);
}

bool StorageContainer::IsReadyForRequests() const {
    const std::shared_ptr<DataStorage> storage = GetStorage();
    return storage && !storage->IsLocked() && !IsUpdating;
}

void StorageContainer::Start(std::string containerVersion) {
    ContainerVersion = std::move(containerVersion);
    // The timer holds only a weak pointer, so it doesn't keep the container alive; once that is
    // gone, a tick completes without doing anything.
    const auto check = [weak = std::weak_ptr(shared_from_this())] {
        const auto self = weak.lock();
        return self ? self->CheckUpdates() : Base::Completed();
    };
    TaskScheduler->ScheduleOnInterval(check, kFirstCheckMs, kCheckPeriodMs, /*shortLiving=*/false);
}

Base::Connection StorageContainer::SubscribeOnStorageUpdated(StatusHandler handler) {
    const std::scoped_lock lock(_mutex);
    return _onStorageUpdatedEvent->Connect(std::move(handler));
}

void StorageContainer::ChangeStatus(StorageContainerStatus newStatus) {
    _status = newStatus;
    std::unique_lock lock(_mutex);
    // The signal is copied under the lock but raised without it: a handler may call GetStorage or
    // subscribe, which would deadlock if the mutex were still held.
    const std::shared_ptr<StatusSignal> subscribers = _onStorageUpdatedEvent;
    lock.unlock();
    subscribers->Raise(newStatus);
}

void StorageContainer::DropSubscribers() {
    auto subscribers = std::make_shared<StatusSignal>();
    const std::scoped_lock lock(_mutex);
    _onStorageUpdatedEvent.swap(subscribers);
}

}  // namespace Shared::Data
