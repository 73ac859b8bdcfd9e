#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/sync/change_set.h"

// The three kinds of change, each with its repository's revision. An info that a `ChangesContainer` hands out is a
// view of the container, which is why their contents are shared pointers.

namespace Velmor {

struct UpdatedInfo final : Entity<UpdatedInfo> {
    std::shared_ptr<Velmor::ChangeSet> ChangeSet;
    int Revision = 0;

    UpdatedInfo() = default;
    UpdatedInfo(std::shared_ptr<Velmor::ChangeSet> set, int revision) : ChangeSet(std::move(set)), Revision(revision) {}

    int GetSizeInBytes() const { return Base::Required(ChangeSet, "ChangeSet").GetSizeInBytes(); }

    static void Fields(auto& self, auto& field) { field(self.ChangeSet, self.Revision); }
};

template <class T>
struct InsertedInfo final : Entity<InsertedInfo<T>> {
    std::shared_ptr<std::vector<T>> InsertedItems;
    int Revision = 0;

    InsertedInfo() = default;
    InsertedInfo(std::shared_ptr<std::vector<T>> insertedItems, int revision)
        : InsertedItems(std::move(insertedItems)), Revision(revision) {}

    static void Fields(auto& self, auto& field) { field(self.InsertedItems, self.Revision); }
};

struct DeletedInfo final : Entity<DeletedInfo> {
    std::shared_ptr<Base::OrderedSet<int>> DeletedItems;
    int Revision = 0;

    DeletedInfo() = default;
    DeletedInfo(std::shared_ptr<Base::OrderedSet<int>> deletedItems, int revision)
        : DeletedItems(std::move(deletedItems)), Revision(revision) {}

    static void Fields(auto& self, auto& field) { field(self.DeletedItems, self.Revision); }
};

/// Cuts a large change into ones that fit a packet. A size that isn't positive raises `ArgumentOutOfRangeError`.
namespace UpdateInfoHelper {

/// Deals each map's objects over the parts in turn; a part may stay empty. No parts give an empty list.
std::vector<ChangeSet> Split(const ChangeSet& changeSet, int parts);
/// One part, and one more for every `minSize` bytes of the estimate.
std::vector<UpdatedInfo> Split(const UpdatedInfo& updateInfo, int minSize);

template <class T>
std::vector<std::vector<T>> Split(const std::vector<T>& collection, int size) {
    if (size <= 0) throw Base::ArgumentOutOfRangeError("size must be positive");
    std::vector<std::vector<T>> lists;
    for (auto first = collection.begin(); first != collection.end();) {
        const auto last = first + std::min<std::ptrdiff_t>(size, collection.end() - first);
        lists.emplace_back(first, last);
        first = last;
    }
    return lists;
}

}  // namespace UpdateInfoHelper
}  // namespace Velmor
