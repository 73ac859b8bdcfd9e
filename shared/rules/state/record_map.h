#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Shared::Gameplay {

/// A repository's records. They are handed out shared, so one that a rule removes stays valid for the rules further up
/// the stack.
///
/// Hashed, because every reported move looks its character up, while walks are rare.
template <class Record, class Key = int>
class RecordMap {
public:
    using Pointer = std::shared_ptr<Record>;

    int Count() const { return static_cast<int>(_records.size()); }
    /// Keeps the first record of a repeated key.
    void Add(const Key& key, Pointer record) { _records.emplace(key, std::move(record)); }
    void Set(const Key& key, Pointer record) { _records[key] = std::move(record); }
    /// False when there was none.
    bool Remove(const Key& key) { return _records.erase(key) > 0; }

    /// Null when there is none.
    Pointer Find(const Key& key) const {
        const auto found = _records.find(key);
        return found == _records.end() ? nullptr : found->second;
    }

    /// In key order, and safe to walk while records are added and removed.
    std::vector<std::shared_ptr<const Record>> Snapshot() const {
        std::vector<std::pair<Key, Pointer>> entries(_records.begin(), _records.end());
        std::ranges::sort(entries, {}, &std::pair<Key, Pointer>::first);
        std::vector<std::shared_ptr<const Record>> records;
        records.reserve(entries.size());
        for (auto& [key, record] : entries) records.push_back(std::move(record));
        return records;
    }

private:
    std::unordered_map<Key, Pointer> _records;
};

}  // namespace Shared::Gameplay
