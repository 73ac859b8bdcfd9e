#pragma once

#include <mutex>
#include <tuple>

#include "framework/serialization/entity.h"

namespace Velmor {

/// New values by object index, then by field index.
template <class Value>
using FieldMap = Base::OrderedMap<int, Base::OrderedMap<std::uint8_t, Value>>;

// A field map is written like any other map. These readers keep the first of a repeated key instead of failing.
FieldMap<int> ReadIntFieldDictionary(ITypeReader& reader);
FieldMap<std::optional<int>> ReadNullableIntFieldDictionary(ITypeReader& reader);
FieldMap<std::uint8_t> ReadByteFieldDictionary(ITypeReader& reader);
FieldMap<std::optional<std::uint8_t>> ReadNullableByteFieldDictionary(ITypeReader& reader);
FieldMap<std::optional<float>> ReadNullableFloatFieldDictionary(ITypeReader& reader);

/// The field changes of numbered records, in one map per type of value. Safe from any thread.
class ChangeSet final : public EntityBase {
public:
    /// In wire order.
    using Maps = std::tuple<FieldMap<int>, FieldMap<std::optional<int>>, FieldMap<std::uint8_t>,
                            FieldMap<std::optional<std::uint8_t>>, FieldMap<std::optional<float>>>;

    ChangeSet() = default;
    explicit ChangeSet(Maps maps) : _maps(std::move(maps)) {}
    ChangeSet(const ChangeSet& other) : EntityBase(other), _maps(other.Snapshot()) {}
    ChangeSet& operator=(const ChangeSet& other);

    /// The last value of a field is the one that travels. `Value` is exactly one of the five maps' types.
    template <class Value>
    void TrackChange(int objectIndex, std::uint8_t fieldIndex, Value fieldValue) {
        const std::scoped_lock lock(_mutex);
        std::get<FieldMap<Value>>(_maps)[objectIndex].Set(fieldIndex, fieldValue);
    }

    void RemoveChanges(int objectIndex);
    void Clear();
    bool IsEmpty() const;
    /// An estimate for splitting, not the exact size on the wire.
    int GetSizeInBytes() const;
    /// Every object index that has a change.
    static Base::OrderedSet<int> GetAllRecords(const ChangeSet& changeSet);

    // Copies, since another thread may be tracking.
    Maps Snapshot() const;
    FieldMap<int> IntChanges() const;
    FieldMap<std::optional<int>> NullableIntChanges() const;
    FieldMap<std::uint8_t> ByteChanges() const;
    FieldMap<std::optional<std::uint8_t>> NullableByteChanges() const;
    FieldMap<std::optional<float>> NullableFloatChanges() const;

private:
    void SerializeBody(ITypeWriter& writer) const override;
    void DeserializeBody(ITypeReader& reader) override;

    template <class Value>
    FieldMap<Value> CopyOf() const;
    void Replace(Maps maps);

    mutable std::mutex _mutex;
    Maps _maps;
};

}  // namespace Velmor
