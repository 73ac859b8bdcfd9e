#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/serialization/entity.h"
#include "shared/model/profile/player.h"

namespace Shared::Data::SerializationExtensions {

// The model's wire forms by name. The bytes are those of `Velmor::Codec`; what these add is an error that names the
// form. A repeated member of a set collapses, while a repeated key of a map fails the read.

using Velmor::ITypeReader;
using Velmor::ITypeWriter;

using Velmor::ReadIntHashSet;
using Velmor::Write;
using Velmor::WriteList;

void Write(ITypeWriter& writer, const Base::OrderedSet<std::uint8_t>& set);
void Write(ITypeWriter& writer, const std::vector<std::uint8_t>& list);
void Write(ITypeWriter& writer, const Base::OrderedMap<int, std::uint8_t>& map);

template <class Key, class Value>
void WriteDictionary(ITypeWriter& writer, const Base::OrderedMap<Key, Value>& map) {
    Velmor::Write(writer, map);
}

std::optional<bool> ReadNullableBool(ITypeReader& reader);
std::optional<std::uint32_t> ReadNullableUint(ITypeReader& reader);
std::optional<std::uint16_t> ReadNullableUshort(ITypeReader& reader);

Base::OrderedSet<std::uint8_t> ReadByteHashSet(ITypeReader& reader);
std::vector<int> ReadIntList(ITypeReader& reader);
std::vector<std::uint16_t> ReadUshortList(ITypeReader& reader);
std::vector<std::string> ReadStringList(ITypeReader& reader);
Base::OrderedMap<int, std::uint8_t> ReadIntByteDictionary(ITypeReader& reader);
Base::OrderedMap<std::uint8_t, std::uint8_t> ReadByteByteDictionary(ITypeReader& reader);
Base::OrderedMap<std::uint8_t, int> ReadIntDictionary(ITypeReader& reader);
Base::OrderedMap<int, int> ReadIntIntDictionary(ITypeReader& reader);
Base::OrderedMap<int, float> ReadIntFloatDictionary(ITypeReader& reader);
Base::OrderedMap<std::uint8_t, std::optional<int>> ReadNullableIntDictionary(ITypeReader& reader);
Base::OrderedMap<std::uint8_t, std::optional<std::uint8_t>> ReadNullableByteDictionary(ITypeReader& reader);
Base::OrderedMap<std::uint8_t, std::optional<float>> ReadNullableFloatDictionary(ITypeReader& reader);

/// Reads a map to optional records. `keyName` is for the text of an error.
template <class Key, class T>
Base::OrderedMap<Key, std::optional<T>> ReadRecordMap(ITypeReader& reader, const std::string& keyName) try {
    return Velmor::Read<Base::OrderedMap<Key, std::optional<T>>>(reader);
} catch (...) {
    Velmor::RethrowWithContext("Error serializing Dictionary<" + keyName + ", " + Velmor::FullTypeName(typeid(T)) +
                               ">");
}

template <class T>
Base::OrderedMap<std::uint8_t, std::optional<T>> ReadByteDictionary(ITypeReader& reader) {
    return ReadRecordMap<std::uint8_t, T>(reader, "byte");
}

template <class T>
Base::OrderedMap<std::uint16_t, std::optional<T>> ReadUShortDictionary(ITypeReader& reader) {
    return ReadRecordMap<std::uint16_t, T>(reader, "ushort");
}

/// A presence flag, the rules, the `Id`, and the groups that the rules name.
void WritePlayer(ITypeWriter& writer, const std::optional<Player>& player, SerializationRules rules);
std::optional<Player> ReadPlayer(ITypeReader& reader);

/// An identifier as a byte array, with its length in front. Any length but 16 fails the read.
void WriteGuidAsBytes(ITypeWriter& writer, const Base::Guid& guid);
Base::Guid ReadGuidFromBytes(ITypeReader& reader);

}  // namespace Shared::Data::SerializationExtensions
