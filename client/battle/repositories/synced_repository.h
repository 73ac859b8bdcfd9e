#pragma once

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <string_view>

#include "base/type_name.h"
#include "client/battle/repositories/room_capacity.h"
#include "engine/container/injected.h"
#include "framework/serialization/entity_dictionary.h"
#include "shared/model/battle/state_records.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

/// The client's mirror of one kind of the room's records, by `Index`. Records are copied in, and then changed in place
/// on the main thread.
///
/// It holds no more than the room can (`RoomCapacity`): whatever a server announces beyond that is refused and logged.
template <class T>
class ISyncedRepository {
public:
    virtual ~ISyncedRepository() = default;

    /// Keeps the stored record of a repeated index. False when the record is refused, the room being full.
    virtual bool Add(const T& record) = 0;
    virtual void Remove(int index) = 0;
    /// The room has deleted the record, which is still there for late events, but leaves room for another. The oldest
    /// of these go once there are as many as the room holds.
    virtual void Retire(int index) = 0;
    /// Null when there is none.
    virtual std::shared_ptr<T> Get(int index) = 0;
    /// A live view, which may change while it is walked: `for (const auto& record : repository.GetAll())`.
    virtual const Velmor::EntityDictionary<T>& GetAll() const = 0;
    virtual bool ContainsIndex(int index) const = 0;
    virtual int GetRevision() const = 0;
    virtual void SetRevision(int revision) = 0;

    bool TryGet(int index, std::shared_ptr<T>& record) { return (record = Get(index)) != nullptr; }
};

namespace Detail {
/// The room's capacity for one kind, from the static data of the battle; the largest int for a null kind.
int CapacityOf(const Shared::Data::IStorageContainer& storage, int RoomCapacity::* kind);
template <class T>
const T& Admitted(const T& record) {
    return record;
}
/// With a nickname no longer than a label shows.
Shared::Data::PlayerDataLight Admitted(const Shared::Data::PlayerDataLight& record);
/// Logs the first refusal of a repository; `refused` counts them.
void Refuse(std::string_view kind, int capacity, int index, int& refused);
}  // namespace Detail

/// `Kind` is the member of `RoomCapacity` that limits it; null for none. With `KeepsLatest`, each record is retired as
/// it comes: none is refused, and the oldest go.
template <class T, int RoomCapacity::* Kind, bool KeepsLatest = false>
class SyncedRepositoryBase : public ISyncedRepository<T> {
public:
    static void Describe(Engine::Schema<SyncedRepositoryBase>& schema) {
        schema.Inject(&SyncedRepositoryBase::_storage);
    }

    bool Add(const T& record) final {
        if (Items.ContainsKey(record.Index)) return true;
        const int capacity = Detail::CapacityOf(*_storage, Kind);
        if (Items.Count() - static_cast<int>(_retired.size()) >= capacity) {
            Detail::Refuse(Base::TypeName<T>(), capacity, record.Index, _refused);
            return false;
        }
        Items.Add(record.Index, Detail::Admitted(record));
        if constexpr (KeepsLatest) Retire(record.Index);
        return true;
    }
    void Remove(int index) final {
        Items.Remove(index);
        std::erase(_retired, index);
    }
    void Retire(int index) final {
        if (!Items.ContainsKey(index) || std::ranges::find(_retired, index) != _retired.end()) return;
        _retired.push_back(index);
        if (static_cast<int>(_retired.size()) <= Detail::CapacityOf(*_storage, Kind)) return;
        Items.Remove(_retired.front());
        _retired.pop_front();
    }
    std::shared_ptr<T> Get(int index) final { return Items[index]; }
    const Velmor::EntityDictionary<T>& GetAll() const final { return Items; }
    bool ContainsIndex(int index) const final { return Items.ContainsKey(index); }
    int GetRevision() const final { return _revision; }
    void SetRevision(int revision) final { _revision = revision; }

private:
    Engine::Injected<Shared::Data::IStorageContainer> _storage;
    Velmor::EntityDictionary<T> Items;
    std::deque<int> _retired;
    int _refused = 0;
    std::atomic<int> _revision = 0;
};

using IPlayerRepository = ISyncedRepository<Shared::Data::PlayerDataLight>;
using ILiveCharacterRepository = ISyncedRepository<Shared::Data::LiveCharacterDataLight>;
using IDeadCharacterRepository = ISyncedRepository<Shared::Data::DeadCharacterDataLight>;
using ISceneObjectRepository = ISyncedRepository<Shared::Data::SceneObjectDataLight>;

// Only live characters ever leave their repository: a late event may still name any of the others, so players and
// scene objects are retired when the room deletes them.
class PlayerRepository final : public SyncedRepositoryBase<Shared::Data::PlayerDataLight, &RoomCapacity::Players> {};
class LiveCharacterRepository final
    : public SyncedRepositoryBase<Shared::Data::LiveCharacterDataLight, &RoomCapacity::LiveCharacters> {};
/// The latest deaths of the battle: a room adds one for every death, for as long as it lasts.
class DeadCharacterRepository final
    : public SyncedRepositoryBase<Shared::Data::DeadCharacterDataLight, &RoomCapacity::DeadCharacters,
                                  /*KeepsLatest=*/true> {};
class SceneObjectRepository final
    : public SyncedRepositoryBase<Shared::Data::SceneObjectDataLight, &RoomCapacity::SceneObjects> {};

}  // namespace Code::Battle
