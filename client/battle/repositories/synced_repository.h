#pragma once

#include <atomic>
#include <memory>

#include "framework/serialization/entity_dictionary.h"
#include "shared/model/battle/state_records.h"

namespace Code::Battle {

/// The client's mirror of one kind of the room's records, by `Index`. Records are copied in, and then changed in place
/// on the main thread.
template <class T>
class ISyncedRepository {
public:
    virtual ~ISyncedRepository() = default;

    /// Keeps the stored record of a repeated index.
    virtual void Add(const T& record) = 0;
    virtual void Remove(int index) = 0;
    /// Null when there is none.
    virtual std::shared_ptr<T> Get(int index) = 0;
    /// A live view, which may change while it is walked: `for (const auto& record : repository.GetAll())`.
    virtual const Velmor::EntityDictionary<T>& GetAll() const = 0;
    virtual bool ContainsIndex(int index) const = 0;
    virtual int GetRevision() const = 0;
    virtual void SetRevision(int revision) = 0;

    bool TryGet(int index, std::shared_ptr<T>& record) { return (record = Get(index)) != nullptr; }
};

template <class T>
class SyncedRepositoryBase : public ISyncedRepository<T> {
public:
    void Add(const T& record) final { Items.Add(record.Index, record); }
    void Remove(int index) final { Items.Remove(index); }
    std::shared_ptr<T> Get(int index) final { return Items[index]; }
    const Velmor::EntityDictionary<T>& GetAll() const final { return Items; }
    bool ContainsIndex(int index) const final { return Items.ContainsKey(index); }
    int GetRevision() const final { return _revision; }
    void SetRevision(int revision) final { _revision = revision; }

private:
    Velmor::EntityDictionary<T> Items;
    std::atomic<int> _revision = 0;
};

using IPlayerRepository = ISyncedRepository<Shared::Data::PlayerDataLight>;
using ILiveCharacterRepository = ISyncedRepository<Shared::Data::LiveCharacterDataLight>;
using IDeadCharacterRepository = ISyncedRepository<Shared::Data::DeadCharacterDataLight>;
using ISceneObjectRepository = ISyncedRepository<Shared::Data::SceneObjectDataLight>;

// Only live characters ever leave their repository: a late event may still name any of the others.
class PlayerRepository final : public SyncedRepositoryBase<Shared::Data::PlayerDataLight> {};
class LiveCharacterRepository final : public SyncedRepositoryBase<Shared::Data::LiveCharacterDataLight> {};
class DeadCharacterRepository final : public SyncedRepositoryBase<Shared::Data::DeadCharacterDataLight> {};
class SceneObjectRepository final : public SyncedRepositoryBase<Shared::Data::SceneObjectDataLight> {};

}  // namespace Code::Battle
