#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/small_vector.h"

namespace Base {
namespace Detail {

/// Entries in insertion order, found by key: by a scan while there are few, through a hash index beyond that.
template <class Key, class Entry>
class OrderedTable {
public:
    using value_type = Entry;

    OrderedTable() = default;
    OrderedTable(const OrderedTable& other) : _entries(other._entries), _index(CopyOf(other._index)) {}
    OrderedTable(OrderedTable&&) noexcept = default;
    OrderedTable& operator=(const OrderedTable& other) {
        if (this == &other) return *this;
        Index index = CopyOf(other._index);
        _entries = other._entries;
        _index = std::move(index);
        return *this;
    }
    OrderedTable& operator=(OrderedTable&&) noexcept = default;
    ~OrderedTable() = default;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool Contains(const Key& key) const { return PositionOf(key) != size(); }

    /// Linear in the number of entries.
    bool Remove(const Key& key) {
        const std::size_t removed = PositionOf(key);
        if (removed == size()) return false;
        if (_index) {
            _index->erase(key);
            for (auto& [other, position] : *_index) position -= position > removed;
            if (_index->empty()) _index.reset();
        }
        _entries.erase(_entries.begin() + removed);
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.reset();
    }

    /// Equal entries in equal order.
    bool operator==(const OrderedTable& other) const { return _entries == other._entries; }

protected:
    static constexpr std::size_t kScanLimit = 32;

    /// `size()` when the key is absent.
    std::size_t PositionOf(const Key& key) const {
        if (_index) {
            const auto found = _index->find(key);
            return found == _index->end() ? size() : found->second;
        }
        std::size_t position = 0;
        while (position < size() && !(KeyOf(_entries[position]) == key)) ++position;
        return position;
    }

    template <class... Args>
    Entry& Append(Args&&... args) {
        Entry& entry = _entries.emplace_back(std::forward<Args>(args)...);
        if (_index || size() > kScanLimit) {
            if (!_index) _index = std::make_unique<std::unordered_map<Key, std::size_t>>();
            for (std::size_t i = _index->size(); i < size(); ++i) _index->emplace(KeyOf(_entries[i]), i);
        }
        return entry;
    }

    /// Most tables hold a single entry, which needs no room on the heap.
    SmallVector<Entry, 1> _entries;

private:
    static const Key& KeyOf(const Key& key) { return key; }
    template <class Value>
    static const Key& KeyOf(const std::pair<Key, Value>& entry) {
        return entry.first;
    }

    /// Built once the table outgrows a scan, and dropped when it empties; a small table, the usual kind, has none.
    using Index = std::unique_ptr<std::unordered_map<Key, std::size_t>>;

    static Index CopyOf(const Index& index) {
        return index ? std::make_unique<std::unordered_map<Key, std::size_t>>(*index) : nullptr;
    }

    Index _index;
};

}  // namespace Detail

/// A map that is walked in insertion order. As with a vector, adding or removing invalidates pointers into it; so does
/// moving a map of a single entry.
template <class Key, class Value>
class OrderedMap : public Detail::OrderedTable<Key, std::pair<Key, Value>> {
    using Table = Detail::OrderedTable<Key, std::pair<Key, Value>>;

public:
    using key_type = Key;
    using mapped_type = Value;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    using Table::begin;
    using Table::end;
    /// For changing values; a key must stay as it is.
    auto begin() { return this->_entries.begin(); }
    auto end() { return this->_entries.end(); }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const std::size_t position = this->PositionOf(key);
        return position == this->size() ? nullptr : &this->_entries[position].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Raises `KeyNotFoundError`.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw KeyNotFoundError();
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : this->Append(key, Value()).second;
    }

    /// Raises `DuplicateKeyError`.
    Value& Add(Key key, Value value) {
        if (this->Contains(key)) throw DuplicateKeyError();
        return this->Append(std::move(key), std::move(value)).second;
    }

    /// Keeps the first value of a repeated key.
    bool TryAdd(Key key, Value value) {
        if (this->Contains(key)) return false;
        this->Append(std::move(key), std::move(value));
        return true;
    }

    /// Adds, or replaces the value in its old place.
    Value& Set(Key key, Value value) {
        if (Value* existing = Find(key)) return *existing = std::move(value);
        return this->Append(std::move(key), std::move(value)).second;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(this->size());
        for (const auto& entry : *this) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(this->size());
        for (const auto& entry : *this) values.push_back(entry.second);
        return values;
    }
};

/// A set that is walked in insertion order.
template <class Key>
class OrderedSet : public Detail::OrderedTable<Key, Key> {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys) Add(key);
    }

    /// False when it was there already.
    bool Add(Key key) {
        if (this->Contains(key)) return false;
        this->Append(std::move(key));
        return true;
    }
};

}  // namespace Base
