#pragma once

#include <map>
#include <memory>
#include <vector>

namespace Shared::Gameplay {

/// A repository's records in key order. They are handed out shared, so one that a rule removes stays valid for the
/// rules further up the stack.
template <class Record, class Key = int>
class RecordMap : public std::map<Key, std::shared_ptr<Record>> {
public:
    /// Null when there is none.
    std::shared_ptr<Record> Find(const Key& key) const {
        const auto found = this->find(key);
        return found == this->end() ? nullptr : found->second;
    }

    /// Safe to walk while records are added and removed.
    std::vector<std::shared_ptr<const Record>> Snapshot() const {
        std::vector<std::shared_ptr<const Record>> records;
        records.reserve(this->size());
        for (const auto& [key, record] : *this) records.push_back(record);
        return records;
    }
};

}  // namespace Shared::Gameplay
