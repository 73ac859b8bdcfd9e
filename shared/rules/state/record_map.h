#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Shared::Gameplay {

/// A repository's records. They are handed out shared, so one that a rule removes stays valid for the rules further up
/// the stack.
///
/// Hashed, because every reported move looks its character up, while walks are rare. The keys and pointers lie in one
/// open-addressed array, so a lookup touches one slot before the record itself.
template <class Record, class Key = int>
class RecordMap {
public:
    using Pointer = std::shared_ptr<Record>;

    int Count() const { return static_cast<int>(_count); }
    /// Keeps the first record of a repeated key.
    void Add(const Key& key, Pointer record) {
        Slot& slot = SlotFor(key);
        if (!slot.Used) Fill(slot, key, std::move(record));
    }
    void Set(const Key& key, Pointer record) {
        Slot& slot = SlotFor(key);
        if (slot.Used) {
            slot.Value = std::move(record);
        } else {
            Fill(slot, key, std::move(record));
        }
    }
    /// False when there was none.
    bool Remove(const Key& key) {
        std::size_t hole = PositionOf(key);
        if (hole == _slots.size()) return false;
        // Shifts back each later slot of the run that may not stay behind the hole, so that no lookup stops early.
        for (std::size_t next = Next(hole); _slots[next].Used; next = Next(next)) {
            const std::size_t home = Home(_slots[next].Name);
            const bool staysPut = hole < next ? hole < home && home <= next : hole < home || home <= next;
            if (staysPut) continue;
            _slots[hole] = std::move(_slots[next]);
            hole = next;
        }
        _slots[hole] = Slot();
        --_count;
        return true;
    }

    /// Null when there is none.
    Pointer Find(const Key& key) const {
        const std::size_t position = PositionOf(key);
        return position == _slots.size() ? nullptr : _slots[position].Value;
    }

    /// In key order, and safe to walk while records are added and removed.
    std::vector<std::shared_ptr<const Record>> Snapshot() const {
        std::vector<std::pair<Key, Pointer>> entries;
        entries.reserve(_count);
        for (const Slot& slot : _slots) {
            if (slot.Used) entries.emplace_back(slot.Name, slot.Value);
        }
        std::ranges::sort(entries, {}, &std::pair<Key, Pointer>::first);
        std::vector<std::shared_ptr<const Record>> records;
        records.reserve(entries.size());
        for (auto& [key, record] : entries) records.push_back(std::move(record));
        return records;
    }

private:
    struct Slot {
        Key Name{};
        Pointer Value;
        bool Used = false;
    };

    static constexpr std::size_t kFirstCapacity = 16;

    std::size_t Home(const Key& key) const {
        // The high bits of a Fibonacci hash: consecutive indices spread over the whole array.
        const std::uint64_t hash = static_cast<std::uint64_t>(std::hash<Key>()(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(hash >> _shift);
    }
    std::size_t Next(std::size_t position) const { return (position + 1) & (_slots.size() - 1); }

    /// `_slots.size()` when the key is absent.
    std::size_t PositionOf(const Key& key) const {
        if (_slots.empty()) return 0;
        for (std::size_t position = Home(key);; position = Next(position)) {
            if (!_slots[position].Used) return _slots.size();
            if (_slots[position].Name == key) return position;
        }
    }

    /// The key's slot, or the free one where it belongs, with room for one more.
    Slot& SlotFor(const Key& key) {
        if (4 * (_count + 1) > 3 * _slots.size()) Grow();
        std::size_t position = Home(key);
        while (_slots[position].Used && !(_slots[position].Name == key)) position = Next(position);
        return _slots[position];
    }

    void Fill(Slot& slot, const Key& key, Pointer record) {
        slot.Name = key;
        slot.Value = std::move(record);
        slot.Used = true;
        ++_count;
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::max(kFirstCapacity, 2 * _slots.size())));
        _shift = 64 - std::countr_zero(_slots.size());
        for (Slot& slot : old) {
            if (!slot.Used) continue;
            std::size_t position = Home(slot.Name);
            while (_slots[position].Used) position = Next(position);
            _slots[position] = std::move(slot);
        }
    }

    std::vector<Slot> _slots;
    std::size_t _count = 0;
    int _shift = 64;
};

}  // namespace Shared::Gameplay
