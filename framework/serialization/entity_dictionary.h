#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <mutex>

#include "framework/serialization/entity.h"

namespace Velmor {
namespace Detail {

/// What every `EntityDictionary` shares, so that it is compiled once and not once per record type.
class EntityTable {
public:
    using Pointer = std::shared_ptr<EntityBase>;
    using Records = std::vector<Pointer>;

    int Count() const;
    bool ContainsKey(std::int64_t id) const { return Find(id) != nullptr; }
    void Remove(std::int64_t id);
    void Clear();

    void WriteTo(ITypeWriter& writer, const std::type_info& type) const;
    void ReadFrom(ITypeReader& reader, const std::type_info& type, Pointer (*create)());

protected:
    EntityTable();
    EntityTable(const EntityTable& other, Pointer (*clone)(const EntityBase&));
    EntityTable(EntityTable&& other) noexcept;
    EntityTable& operator=(EntityTable&& other) noexcept;
    ~EntityTable();

    void Insert(Pointer record);
    void Insert(std::int64_t key, Pointer record);
    Pointer Find(std::int64_t id) const;
    EntityBase& Get(std::int64_t id, const std::type_info& type) const;
    /// Shared by every walk until the next change.
    std::shared_ptr<const Records> Snapshot() const;

private:
    using Map = Base::OrderedMap<std::int64_t, Pointer>;

    Map Exchange(Map records);

    mutable std::mutex _mutex;
    Map _records;
    mutable std::shared_ptr<const Records> _snapshot;
};

/// Walks a snapshot, which it keeps alive.
template <class T>
class EntityIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    EntityIterator() = default;
    explicit EntityIterator(std::shared_ptr<const EntityTable::Records> records) : _records(std::move(records)) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const { return static_cast<T*>(Current()); }
    EntityIterator& operator++() {
        ++_index;
        return *this;
    }
    EntityIterator operator++(int) {
        EntityIterator before = *this;
        ++_index;
        return before;
    }
    bool operator==(const EntityIterator& other) const { return Current() == other.Current(); }

private:
    EntityBase* Current() const { return _records && _index < _records->size() ? (*_records)[_index].get() : nullptr; }

    std::shared_ptr<const EntityTable::Records> _records;
    std::size_t _index = 0;
};

}  // namespace Detail

/// Records by `Id`, in insertion order. Copying the dictionary copies its records.
///
/// The table is safe from any thread, and may be changed while it is walked; the records themselves are not guarded.
template <class T>
class EntityDictionary : public Detail::EntityTable {
public:
    using value_type = T;

    EntityDictionary() = default;
    EntityDictionary(std::initializer_list<T> records) {
        for (const T& record : records) Add(record);
    }
    explicit EntityDictionary(std::vector<T> records) {
        for (T& record : records) Add(std::move(record));
    }
    /// Shares the records.
    explicit EntityDictionary(const std::vector<std::shared_ptr<T>>& records) {
        for (const auto& record : records) Add(record);
    }
    /// Keeps the map's keys, whatever the records' ids.
    explicit EntityDictionary(const Base::OrderedMap<std::int64_t, T>& records) {
        for (const auto& [key, record] : records) Insert(key, std::make_shared<T>(record));
    }
    EntityDictionary(const EntityDictionary& other) : EntityTable(other, &Clone) {}
    EntityDictionary(EntityDictionary&&) noexcept = default;
    EntityDictionary& operator=(const EntityDictionary& other) { return *this = EntityDictionary(other); }
    EntityDictionary& operator=(EntityDictionary&&) noexcept = default;

    /// Does nothing when the record's `Id` is taken.
    void Add(T record) { Insert(std::make_shared<T>(std::move(record))); }
    void Add(std::shared_ptr<T> record) { Insert(std::move(record)); }
    /// Under a key other than its `Id`; does nothing when the key is taken.
    void Add(std::int64_t key, T record) { Insert(key, std::make_shared<T>(std::move(record))); }

    /// Null when there is no such record.
    std::shared_ptr<T> operator[](std::int64_t id) { return std::static_pointer_cast<T>(Find(id)); }
    std::shared_ptr<const T> operator[](std::int64_t id) const { return std::static_pointer_cast<T>(Find(id)); }

    /// Raises `KeyNotFoundError` when there is no such record. The reference lasts until the record is removed.
    T& At(std::int64_t id) { return static_cast<T&>(Get(id, typeid(T))); }
    const T& At(std::int64_t id) const { return static_cast<const T&>(Get(id, typeid(T))); }

    Detail::EntityIterator<T> begin() { return Detail::EntityIterator<T>(Snapshot()); }
    Detail::EntityIterator<T> end() { return {}; }
    Detail::EntityIterator<const T> begin() const { return Detail::EntityIterator<const T>(Snapshot()); }
    Detail::EntityIterator<const T> end() const { return {}; }

private:
    static Pointer Clone(const EntityBase& record) { return std::make_shared<T>(static_cast<const T&>(record)); }
};

/// A count and the records; the first record of a repeated `Id` stays.
template <class T>
struct Codec<EntityDictionary<T>> {
    static void Write(ITypeWriter& writer, const EntityDictionary<T>& records) { records.WriteTo(writer, typeid(T)); }
    static void Read(ITypeReader& reader, EntityDictionary<T>& records) {
        records.ReadFrom(reader, typeid(T), []() -> Detail::EntityTable::Pointer { return std::make_shared<T>(); });
    }
};

template <class T>
EntityDictionary<T> ReadEntityDictionary(ITypeReader& reader) {
    return Velmor::Read<EntityDictionary<T>>(reader);
}

}  // namespace Velmor
