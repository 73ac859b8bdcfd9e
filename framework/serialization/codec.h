#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "framework/serialization/serialization_errors.h"
#include "framework/serialization/serializer.h"

namespace Velmor {

class EntityBase;

/// The wire form of `T`: `static void Write(ITypeWriter&, const T&)` and `static void Read(ITypeReader&, T&)`.
///
/// | type                            | form                                                            |
/// |---------------------------------|-----------------------------------------------------------------|
/// | number, string, bytes, id, time | as `ITypeWriter` writes it; `int` is the compact int            |
/// | enumeration                     | one byte; a value that needs more fails the write; not range-   |
/// |                                 | checked on reading                                              |
/// | record                          | its own `Serialize`                                             |
/// | vector, ordered set             | count, items; repeated members of a set collapse                |
/// | ordered map                     | count, keys and values; a repeated key fails                    |
/// | optional, shared pointer        | presence flag, value                                            |
/// | ... of a string or a collection | no flag: absent is written as empty, and reads back as present  |
/// | optional date                   | no flag: absent is eight zero bytes                             |
///
/// A count comes from the peer, so no more is reserved for it than the input that is left could hold, and 1,024 items
/// at most; a negative one is an empty collection.
template <class T>
struct Codec;

template <class T>
void Write(ITypeWriter& writer, const T& value) {
    Codec<T>::Write(writer, value);
}
/// A collection's `size()` belongs in `WriteCount`.
void Write(ITypeWriter& writer, std::size_t&& size) = delete;

template <class T>
T Read(ITypeReader& reader) {
    T value{};
    Codec<T>::Read(reader, value);
    return value;
}

namespace Detail {

template <class T, auto ReadMethod>
struct PrimitiveCodec {
    static void Write(ITypeWriter& writer, const T& value) { writer.Write(value); }
    static void Read(ITypeReader& reader, T& value) { value = (reader.*ReadMethod)(); }
};

template <class Items>
void WriteItems(ITypeWriter& writer, const Items& items) {
    writer.WriteCount(items.size());
    for (const auto& item : items) Velmor::Write(writer, item);
}

template <class T>
std::vector<T> ReadItems(ITypeReader& reader) {
    std::vector<T> items;
    const int count = reader.ReadInt();
    // A false count reserves no more items than there are bytes left, nor more than a real list is likely to hold.
    constexpr std::size_t kMostReserved = 1024;
    if (count > 0) items.reserve(std::min({static_cast<std::size_t>(count), reader.Remaining(), kMostReserved}));
    for (int left = count; left > 0; --left) items.push_back(Velmor::Read<T>(reader));
    return items;
}

template <class T>
T& Emplace(std::optional<T>& holder) {
    return holder.emplace();
}
template <class T>
T& Emplace(std::shared_ptr<T>& holder) {
    return *(holder = std::make_shared<T>());
}

template <class Holder>
struct FlaggedCodec {
    static void Write(ITypeWriter& writer, const Holder& holder) {
        writer.Write(static_cast<bool>(holder));
        if (holder) Velmor::Write(writer, *holder);
    }
    static void Read(ITypeReader& reader, Holder& holder) {
        holder.reset();
        if (reader.ReadBool()) Codec<std::remove_cvref_t<decltype(*holder)>>::Read(reader, Emplace(holder));
    }
};

template <class T>
concept Collection = !std::derived_from<T, ISerializable> && requires(const T& items) { items.begin(); };

template <class Holder, class T>
struct NullableCodec : FlaggedCodec<Holder> {};

template <class Holder, Collection T>
struct NullableCodec<Holder, T> {
    static void Write(ITypeWriter& writer, const Holder& holder) {
        holder ? Codec<T>::Write(writer, *holder) : Codec<T>::Write(writer, T());
    }
    static void Read(ITypeReader& reader, Holder& holder) { Codec<T>::Read(reader, Emplace(holder)); }
};

template <class Holder, std::derived_from<EntityBase> T>
struct NullableCodec<Holder, T> {
    static constexpr std::string_view kContext = "Error serializing entity ";

    static void Write(ITypeWriter& writer, const Holder& holder) try {
        FlaggedCodec<Holder>::Write(writer, holder);
    } catch (...) {
        RethrowWithContext(kContext, typeid(T));
    }
    static void Read(ITypeReader& reader, Holder& holder) try {
        FlaggedCodec<Holder>::Read(reader, holder);
    } catch (...) {
        RethrowWithContext(kContext, typeid(T));
    }
};

}  // namespace Detail

// clang-format off
template <> struct Codec<bool>           : Detail::PrimitiveCodec<bool,           &ITypeReader::ReadBool> {};
template <> struct Codec<std::uint8_t>   : Detail::PrimitiveCodec<std::uint8_t,   &ITypeReader::ReadByte> {};
template <> struct Codec<std::int8_t>    : Detail::PrimitiveCodec<std::int8_t,    &ITypeReader::ReadSByte> {};
template <> struct Codec<std::int16_t>   : Detail::PrimitiveCodec<std::int16_t,   &ITypeReader::ReadShort> {};
template <> struct Codec<std::uint16_t>  : Detail::PrimitiveCodec<std::uint16_t,  &ITypeReader::ReadUShort> {};
template <> struct Codec<int>            : Detail::PrimitiveCodec<int,            &ITypeReader::ReadInt> {};
template <> struct Codec<std::uint32_t>  : Detail::PrimitiveCodec<std::uint32_t,  &ITypeReader::ReadUint> {};
template <> struct Codec<std::int64_t>   : Detail::PrimitiveCodec<std::int64_t,   &ITypeReader::ReadLong> {};
template <> struct Codec<float>          : Detail::PrimitiveCodec<float,          &ITypeReader::ReadFloat> {};
template <> struct Codec<std::string>    : Detail::PrimitiveCodec<std::string,    &ITypeReader::ReadString> {};
template <> struct Codec<Bytes>          : Detail::PrimitiveCodec<Bytes,          &ITypeReader::ReadBytes> {};
template <> struct Codec<Base::Guid>     : Detail::PrimitiveCodec<Base::Guid,     &ITypeReader::ReadGuid> {};
template <> struct Codec<Base::DateTime> : Detail::PrimitiveCodec<Base::DateTime, &ITypeReader::ReadDate> {};
template <> struct Codec<Base::TimeSpan> : Detail::PrimitiveCodec<Base::TimeSpan, &ITypeReader::ReadTimeSpan> {};
// clang-format on

template <>
struct Codec<std::uint64_t> {
    static void Write(ITypeWriter& writer, std::uint64_t value) { writer.WriteULong(value); }
    static void Read(ITypeReader& reader, std::uint64_t& value) { value = reader.ReadULong(); }
};

namespace Detail {

template <class T>
using NumberOf = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

/// `value` as `Wire`. A whole number or an enumeration that doesn't fit raises `ValueTooWideError`; a check that
/// costs nothing where every value of the type fits.
template <class Wire, class T>
Wire Narrowed(const T& value) {
    using Number = NumberOf<T>;
    if constexpr (std::is_integral_v<Number> && !std::is_same_v<Number, bool> && std::is_integral_v<Wire> &&
                  !std::is_same_v<Wire, bool>) {
        const auto number = static_cast<Number>(value);
        if (!std::in_range<Wire>(number)) throw ValueTooWideError(typeid(T), std::to_string(number), sizeof(Wire));
    }
    return static_cast<Wire>(value);
}

}  // namespace Detail

template <class Enum>
    requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static void Write(ITypeWriter& writer, Enum value) { writer.Write(Detail::Narrowed<std::uint8_t>(value)); }
    static void Read(ITypeReader& reader, Enum& value) { value = static_cast<Enum>(reader.ReadByte()); }
};

/// Small values may have the two operations without deriving from `ISerializable`.
template <class Record>
    requires requires(const Record& record, ITypeWriter& writer) { record.Serialize(writer); }
struct Codec<Record> {
    static void Write(ITypeWriter& writer, const Record& record) { record.Serialize(writer); }
    static void Read(ITypeReader& reader, Record& record) { record.Deserialize(reader); }
};

template <class T>
struct Codec<std::optional<T>> : Detail::NullableCodec<std::optional<T>, T> {};

template <class T>
struct Codec<std::shared_ptr<T>> : Detail::NullableCodec<std::shared_ptr<T>, T> {};

template <>
struct Codec<std::optional<Base::DateTime>> {
    static void Write(ITypeWriter& writer, const std::optional<Base::DateTime>& date);
    static void Read(ITypeReader& reader, std::optional<Base::DateTime>& date);
};

template <class T>
struct Codec<std::vector<T>> {
    static void Write(ITypeWriter& writer, const std::vector<T>& items) { Detail::WriteItems(writer, items); }
    static void Read(ITypeReader& reader, std::vector<T>& items) { items = Detail::ReadItems<T>(reader); }
};

/// A list's items have no presence flags, so none may be null.
template <class T>
struct Codec<std::vector<std::shared_ptr<T>>> {
    static void Write(ITypeWriter& writer, const std::vector<std::shared_ptr<T>>& items) {
        writer.WriteCount(items.size());
        for (const auto& item : items) Velmor::Write(writer, Base::Required(item, "list item"));
    }
    static void Read(ITypeReader& reader, std::vector<std::shared_ptr<T>>& items) {
        items.clear();
        for (int left = reader.ReadInt(); left > 0; --left) {
            Codec<T>::Read(reader, Detail::Emplace(items.emplace_back()));
        }
    }
};

template <class T>
struct Codec<Base::OrderedSet<T>> {
    static void Write(ITypeWriter& writer, const Base::OrderedSet<T>& set) { Detail::WriteItems(writer, set); }
    static void Read(ITypeReader& reader, Base::OrderedSet<T>& set) {
        set.Clear();
        for (T& member : Detail::ReadItems<T>(reader)) set.Add(std::move(member));
    }
};

/// Names the form in its errors.
template <>
struct Codec<Base::OrderedSet<int>> {
    static void Write(ITypeWriter& writer, const Base::OrderedSet<int>& set);
    static void Read(ITypeReader& reader, Base::OrderedSet<int>& set);
};

template <class Key, class Value>
struct Codec<Base::OrderedMap<Key, Value>> {
    static void Write(ITypeWriter& writer, const Base::OrderedMap<Key, Value>& map) {
        writer.WriteCount(map.size());
        for (const auto& [key, value] : map) {
            Velmor::Write(writer, key);
            Velmor::Write(writer, value);
        }
    }
    static void Read(ITypeReader& reader, Base::OrderedMap<Key, Value>& map) {
        map.Clear();
        for (int left = reader.ReadInt(); left > 0; --left) {
            Key key = Velmor::Read<Key>(reader);
            map.Add(std::move(key), Velmor::Read<Value>(reader));
        }
    }
};

// The same forms by name, for layouts that are written out by hand.

std::optional<std::uint8_t> ReadNullableByte(ITypeReader& reader);
std::optional<int> ReadNullableInt(ITypeReader& reader);
std::optional<float> ReadNullableFloat(ITypeReader& reader);
std::optional<Base::Guid> ReadNullableGuid(ITypeReader& reader);
std::optional<Base::DateTime> ReadNullableDate(ITypeReader& reader);
std::vector<int> ReadListOfInt(ITypeReader& reader);
std::vector<std::string> ReadListOfString(ITypeReader& reader);
/// Unlike `ReadBytes`, fails when the input ends early.
Bytes ReadListOfByte(ITypeReader& reader);
Base::OrderedSet<int> ReadIntHashSet(ITypeReader& reader);

/// A presence flag and the value, whatever its type.
template <class T>
void WriteNullable(ITypeWriter& writer, const std::optional<T>& value) {
    Detail::FlaggedCodec<std::optional<T>>::Write(writer, value);
}

template <class T>
std::optional<T> ReadNullable(ITypeReader& reader) {
    std::optional<T> value;
    Detail::FlaggedCodec<std::optional<T>>::Read(reader, value);
    return value;
}

template <class T>
void WriteList(ITypeWriter& writer, const std::vector<T>& items) {
    Velmor::Write(writer, items);
}

template <class T>
std::vector<T> ReadList(ITypeReader& reader) {
    return Detail::ReadItems<T>(reader);
}

}  // namespace Velmor
