#pragma once

#include <concepts>
#include <set>

#include "framework/sync/change_infos.h"
#include "framework/sync/data_light.h"

namespace Velmor {

/// Collects what happens to one kind of record between two flushes. For one thread at a time.
///
/// Once an index has been inserted or deleted, its further changes and insertions in that period are dropped.
template <std::derived_from<DataLightBase> T>
class ChangesContainer final : public Entity<ChangesContainer<T>> {
public:
    /// Null only after reading a container that was written without one.
    std::shared_ptr<Velmor::ChangeSet> ChangeSet = std::make_shared<Velmor::ChangeSet>();
    std::shared_ptr<std::vector<T>> InsertedValues = std::make_shared<std::vector<T>>();
    std::shared_ptr<Base::OrderedSet<int>> DeletedValues = std::make_shared<Base::OrderedSet<int>>();

    // Views, not copies: send them before `Flush`, which empties them.
    UpdatedInfo GetUpdatedInfo(int revision) const { return {ChangeSet, revision}; }
    InsertedInfo<T> GetInsertedInfo(int revision) const { return {InsertedValues, revision}; }
    DeletedInfo GetDeletedInfo(int revision) const { return {DeletedValues, revision}; }

    template <class Value>
    void TrackChange(int objectIndex, std::uint8_t fieldIndex, Value fieldValue) {
        if (_insertedAndDeletedIds.contains(objectIndex)) return;
        _isEmpty = false;
        Base::Required(ChangeSet, "ChangeSet").TrackChange(objectIndex, fieldIndex, fieldValue);
    }

    void TrackInsert(T newItem) {
        if (!_insertedAndDeletedIds.insert(newItem.Index).second) return;
        _isEmpty = false;
        InsertedValues->push_back(std::move(newItem));
    }

    /// Field changes that the record already had still travel.
    void TrackDelete(int id) {
        _isEmpty = false;
        std::erase_if(*InsertedValues, [id](const T& item) { return item.Index == id; });
        DeletedValues->Add(id);
        _insertedAndDeletedIds.insert(id);
    }

    bool IsEmpty() const { return _isEmpty; }

    void Flush() {
        _isEmpty = true;
        if (ChangeSet) ChangeSet->Clear();
        InsertedValues->clear();
        DeletedValues->Clear();
        _insertedAndDeletedIds.clear();
    }

    static void Fields(auto& self, auto& field) { field(self.ChangeSet, self.DeletedValues, self.InsertedValues); }

private:
    std::set<int> _insertedAndDeletedIds;
    bool _isEmpty = true;
};

/// A container and the revision of its changes. It has no wire form.
template <class T>
class ChangesContainerInfo final : public EntityBase {
public:
    std::shared_ptr<Velmor::ChangesContainer<T>> ChangesContainer;
    int Revision;

    ChangesContainerInfo(std::shared_ptr<Velmor::ChangesContainer<T>> changesContainer, int revision)
        : ChangesContainer(std::move(changesContainer)), Revision(revision) {}

    UpdatedInfo GetUpdatedInfo() const { return ChangesContainer->GetUpdatedInfo(Revision); }
    InsertedInfo<T> GetInsertedInfo() const { return ChangesContainer->GetInsertedInfo(Revision); }
    DeletedInfo GetDeletedInfo() const { return ChangesContainer->GetDeletedInfo(Revision); }

private:
    void SerializeBody(ITypeWriter& /*writer*/) const override { throw Base::NotImplementedError(); }
    void DeserializeBody(ITypeReader& /*reader*/) override { throw Base::NotImplementedError(); }
};

}  // namespace Velmor
