/*
 * Keeps field changes in one map per value type and moves them to and from the wire. One mutex
 * guards all the maps, and it is not recursive, so a method that holds it must not call another
 * that locks. Getters return copies made under the lock, while assignment, clearing and reading
 * build the new maps first and install them through `Replace`.
 */
#include "framework/sync/change_set.h"

#include <fmt/core.h>

namespace Velmor {
namespace {

// Visits the maps in tuple order, which `SerializeBody` relies on for the wire order.
void ForEachMap(auto& maps, auto visit) {
    std::apply([&](auto&... map) { (visit(map), ...); }, maps);
}

template <class Value>
FieldMap<Value> ReadFieldMap(ITypeReader& reader, std::string_view valueName) try {
    FieldMap<Value> map;
    // A zero or negative count gives an empty map. Entries are added as they are read, so a false
    // count reserves no memory in advance.
    for (int objectsLeft = reader.ReadInt(); objectsLeft > 0; --objectsLeft) {
        const int objectIndex = reader.ReadInt();
        Base::OrderedMap<std::uint8_t, Value> fields;
        for (int fieldsLeft = reader.ReadInt(); fieldsLeft > 0; --fieldsLeft) {
            const std::uint8_t fieldIndex = reader.ReadByte();
            // The value is read even when the key is a repeat; otherwise the next read would start
            // in the middle of this entry.
            fields.TryAdd(fieldIndex, Read<Value>(reader));
        }
        // A repeated object is dropped as a whole: its fields are not merged into the first one's.
        map.TryAdd(objectIndex, std::move(fields));
    }
    return map;
} catch (...) {
    RethrowWithContext(fmt::format(
        "Error serializing ConcurrentDictionary<int, ConcurrentDictionary<ChangeFieldIndexes, {}>>", valueName));
}

template <class Value>
std::size_t EstimateSize(const FieldMap<Value>& map) {
    constexpr std::size_t kObjectSize = 5;
    constexpr bool kIsByte = std::is_same_v<Value, std::uint8_t> || std::is_same_v<Value, std::optional<std::uint8_t>>;
    constexpr std::size_t kFieldSize = kIsByte ? 2 : 5;

    std::size_t size = 0;
    // An object with three `int` fields counts 5 + 3 * 5 = 20 bytes, one with three byte fields 5
    // + 3 * 2 = 11.
    for (const auto& [objectIndex, fields] : map) size += kObjectSize + kFieldSize * fields.size();
    return size;
}

}  // namespace

// The name passed along serves only the error message; the template argument decides how values
// are read.
FieldMap<int> ReadIntFieldDictionary(ITypeReader& reader) {
    return ReadFieldMap<int>(reader, "int");
}

FieldMap<std::optional<int>> ReadNullableIntFieldDictionary(ITypeReader& reader) {
    return ReadFieldMap<std::optional<int>>(reader, "int?");
}

FieldMap<std::uint8_t> ReadByteFieldDictionary(ITypeReader& reader) {
    return ReadFieldMap<std::uint8_t>(reader, "byte");
}

FieldMap<std::optional<std::uint8_t>> ReadNullableByteFieldDictionary(ITypeReader& reader) {
    return ReadFieldMap<std::optional<std::uint8_t>>(reader, "byte?");
}

FieldMap<std::optional<float>> ReadNullableFloatFieldDictionary(ITypeReader& reader) {
    return ReadFieldMap<std::optional<float>>(reader, "float?");
}

ChangeSet& ChangeSet::operator=(const ChangeSet& other) {
    Id = other.Id;
    // The snapshot is complete, and the other set's lock released, before `Replace` locks this
    // one. Holding both could deadlock two sets assigned to each other, or one assigned to itself.
    Replace(other.Snapshot());
    return *this;
}

void ChangeSet::RemoveChanges(int objectIndex) {
    const std::scoped_lock lock(_mutex);
    ForEachMap(_maps, [&](auto& map) { map.Remove(objectIndex); });
}

void ChangeSet::Clear() {
    Replace({});
}

bool ChangeSet::IsEmpty() const {
    // One lock spans all the maps, so the answer describes a single moment.
    const std::scoped_lock lock(_mutex);
    return std::apply([](const auto&... map) { return (map.empty() && ...); }, _maps);
}

// An empty set already counts 20. One object with two `int` fields makes it 20 + 5 + 2 * 5 = 35.
int ChangeSet::GetSizeInBytes() const {
    constexpr std::size_t kEmptySize = 20;
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(
        std::apply([](const auto&... map) { return (kEmptySize + ... + EstimateSize(map)); }, _maps));
}

Base::OrderedSet<int> ChangeSet::GetAllRecords(const ChangeSet& changeSet) {
    Base::OrderedSet<int> records;
    const std::scoped_lock lock(changeSet._mutex);
    ForEachMap(changeSet._maps, [&](const auto& map) {
        // An object with changes in several maps is listed once, as the result is a set.
        for (const auto& [objectIndex, fields] : map) records.Add(objectIndex);
    });
    return records;
}

ChangeSet::Maps ChangeSet::Snapshot() const {
    const std::scoped_lock lock(_mutex);
    return _maps;
}

template <class Value>
FieldMap<Value> ChangeSet::CopyOf() const {
    const std::scoped_lock lock(_mutex);
    // Lookup by type compiles only while the tuple holds each map type exactly once.
    return std::get<FieldMap<Value>>(_maps);
}

FieldMap<int> ChangeSet::IntChanges() const {
    return CopyOf<int>();
}

FieldMap<std::optional<int>> ChangeSet::NullableIntChanges() const {
    return CopyOf<std::optional<int>>();
}

FieldMap<std::uint8_t> ChangeSet::ByteChanges() const {
    return CopyOf<std::uint8_t>();
}

FieldMap<std::optional<std::uint8_t>> ChangeSet::NullableByteChanges() const {
    return CopyOf<std::optional<std::uint8_t>>();
}

FieldMap<std::optional<float>> ChangeSet::NullableFloatChanges() const {
    return CopyOf<std::optional<float>>();
}

void ChangeSet::SerializeBody(ITypeWriter& writer) const {
    // Held for the whole write, so that no change tracked meanwhile can make a written count
    // disagree with its entries.
    const std::scoped_lock lock(_mutex);
    ForEachMap(_maps, [&](const auto& map) { Write(writer, map); });
}

// All five maps are read before the lock is taken, so a read that throws leaves the current
// changes untouched.
void ChangeSet::DeserializeBody(ITypeReader& reader) {
    // Braces, unlike a call, evaluate from left to right.
    Replace(Maps{ReadIntFieldDictionary(reader), ReadNullableIntFieldDictionary(reader),
                 ReadByteFieldDictionary(reader), ReadNullableByteFieldDictionary(reader),
                 ReadNullableFloatFieldDictionary(reader)});
}

void ChangeSet::Replace(Maps maps) {
    const std::scoped_lock lock(_mutex);
    _maps = std::move(maps);
}

}  // namespace Velmor
