#include "framework/serialization/entity_dictionary.h"

#include <fmt/core.h>

namespace Velmor::Detail {

EntityTable::EntityTable() = default;

EntityTable::EntityTable(const EntityTable& other, Pointer (*clone)(const EntityBase&)) {
    const std::scoped_lock lock(other._mutex);
    for (const auto& [key, record] : other._records) _records.Add(key, clone(*record));
}

EntityTable::EntityTable(EntityTable&& other) noexcept : _records(other.Exchange({})) {}

EntityTable& EntityTable::operator=(EntityTable&& other) noexcept {
    Exchange(other.Exchange({}));
    return *this;
}

EntityTable::~EntityTable() = default;

int EntityTable::Count() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_records.size());
}

void EntityTable::Remove(std::int64_t id) {
    const std::scoped_lock lock(_mutex);
    if (_records.Remove(id)) _snapshot.reset();
}

void EntityTable::Clear() {
    Exchange({});
}

void EntityTable::WriteTo(ITypeWriter& writer, const std::type_info& type) const try {
    Write(writer, *Snapshot());
} catch (...) {
    RethrowWithContext("Error serializing EntityDictionary", type);
}

void EntityTable::ReadFrom(ITypeReader& reader, const std::type_info& type, Pointer (*create)()) try {
    Clear();
    for (int left = reader.ReadInt(); left > 0; --left) {
        Pointer record = create();
        record->Deserialize(reader);
        Insert(std::move(record));
    }
} catch (...) {
    RethrowWithContext("Error deserializing EntityDictionary", type);
}

void EntityTable::Insert(Pointer record) {
    if (!record) throw Base::ArgumentError("A null record can't be added");
    const int id = record->Id;
    Insert(id, std::move(record));
}

void EntityTable::Insert(std::int64_t key, Pointer record) {
    const std::scoped_lock lock(_mutex);
    if (_records.TryAdd(key, std::move(record))) _snapshot.reset();
}

EntityTable::Pointer EntityTable::Find(std::int64_t id) const {
    const std::scoped_lock lock(_mutex);
    const Pointer* record = _records.Find(id);
    return record ? *record : nullptr;
}

EntityBase& EntityTable::Get(std::int64_t id, const std::type_info& type) const {
    if (const Pointer record = Find(id)) return *record;
    throw Base::KeyNotFoundError(fmt::format("There is no {} with id {} in collection", FullTypeName(type), id));
}

std::shared_ptr<const EntityTable::Records> EntityTable::Snapshot() const {
    const std::scoped_lock lock(_mutex);
    if (!_snapshot) _snapshot = std::make_shared<const Records>(_records.Values());
    return _snapshot;
}

EntityTable::Map EntityTable::Exchange(Map records) {
    const std::scoped_lock lock(_mutex);
    _snapshot.reset();
    return std::exchange(_records, std::move(records));
}

}  // namespace Velmor::Detail
