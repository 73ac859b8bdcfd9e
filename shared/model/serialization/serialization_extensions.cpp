/*
 * Puts typed, named functions in front of Velmor's codec, so that an error tells which form was
 * being handled. The collection functions go through `WriteNamed` or `ReadNamed`, which catch
 * whatever the codec throws and rethrow it with a context, while the nullable scalars call the
 * codec directly. Players and identifiers are put together by hand here, so the write and the read
 * function of each must keep to the same order.
 */
#include "shared/model/serialization/serialization_extensions.h"

#include <algorithm>

#include <fmt/format.h>

namespace Shared::Data::SerializationExtensions {
namespace {

constexpr std::string_view kPlayerContext = "Error serializing entity Player";

// The function-level `try` covers the whole body. `RethrowWithContext` gets only the text, so it
// has to be called inside a handler, while the original exception is still current.
void WriteNamed(ITypeWriter& writer, const auto& value, std::string_view context) try {
    // The qualification matters: a plain `Write` would also find the overloads of this namespace,
    // and for a byte set that one calls `WriteNamed` again without end.
    Velmor::Write(writer, value);
} catch (...) {
    Velmor::RethrowWithContext(context);
}

// `T` appears only in the result, so each caller has to name it. The handler returns nothing,
// which is valid only because `RethrowWithContext` doesn't come back.
template <class T>
T ReadNamed(ITypeReader& reader, std::string_view context) try {
    return Velmor::Read<T>(reader);
} catch (...) {
    Velmor::RethrowWithContext(context);
}

}  // namespace

void Write(ITypeWriter& writer, const Base::OrderedSet<std::uint8_t>& set) {
    WriteNamed(writer, set, "Error serializing HashSet<byte>");
}

void Write(ITypeWriter& writer, const std::vector<std::uint8_t>& list) {
    WriteNamed(writer, list, "Error serializing List<byte>");
}

void Write(ITypeWriter& writer, const Base::OrderedMap<int, std::uint8_t>& map) {
    WriteNamed(writer, map, "Error serializing Dictionary<int, byte>");
}

// The three nullable readers add no context: an error leaves them as the codec raised it.
std::optional<bool> ReadNullableBool(ITypeReader& reader) {
    return Velmor::ReadNullable<bool>(reader);
}

std::optional<std::uint32_t> ReadNullableUint(ITypeReader& reader) {
    return Velmor::ReadNullable<std::uint32_t>(reader);
}

std::optional<std::uint16_t> ReadNullableUshort(ITypeReader& reader) {
    return Velmor::ReadNullable<std::uint16_t>(reader);
}

Base::OrderedSet<std::uint8_t> ReadByteHashSet(ITypeReader& reader) {
    return ReadNamed<Base::OrderedSet<std::uint8_t>>(reader, "Error deserializing HashSet<byte>");
}

std::vector<int> ReadIntList(ITypeReader& reader) {
    return ReadNamed<std::vector<int>>(reader, "Error deserializing list<int>");
}

std::vector<std::uint16_t> ReadUshortList(ITypeReader& reader) {
    return ReadNamed<std::vector<std::uint16_t>>(reader, "Error deserializing list<ushort>");
}

std::vector<std::string> ReadStringList(ITypeReader& reader) {
    return ReadNamed<std::vector<std::string>>(reader, "Error deserializing list<string>");
}

Base::OrderedMap<int, std::uint8_t> ReadIntByteDictionary(ITypeReader& reader) {
    return ReadNamed<Base::OrderedMap<int, std::uint8_t>>(reader, "Error serializing Dictionary<int, byte>");
}

Base::OrderedMap<std::uint8_t, std::uint8_t> ReadByteByteDictionary(ITypeReader& reader) {
    return ReadNamed<Base::OrderedMap<std::uint8_t, std::uint8_t>>(reader, "Error serializing Dictionary<byte, byte>");
}

// The int in the name is the value, and the key is a byte. `ReadIntIntDictionary` is the one for
// int keys with int values.
Base::OrderedMap<std::uint8_t, int> ReadIntDictionary(ITypeReader& reader) {
    return ReadNamed<Base::OrderedMap<std::uint8_t, int>>(reader, "Error serializing Dictionary<byte, int>");
}

Base::OrderedMap<int, int> ReadIntIntDictionary(ITypeReader& reader) {
    return ReadNamed<Base::OrderedMap<int, int>>(reader, "Error serializing Dictionary<int, int>");
}

Base::OrderedMap<int, float> ReadIntFloatDictionary(ITypeReader& reader) {
    return ReadNamed<Base::OrderedMap<int, float>>(reader, "Error serializing Dictionary<int, float>");
}

// A key may be present with an empty value, which is not the same as a key that isn't in the map.
Base::OrderedMap<std::uint8_t, std::optional<int>> ReadNullableIntDictionary(ITypeReader& reader) {
    return ReadNamed<Base::OrderedMap<std::uint8_t, std::optional<int>>>(reader,
                                                                         "Error serializing Dictionary<byte, int?>");
}

Base::OrderedMap<std::uint8_t, std::optional<std::uint8_t>> ReadNullableByteDictionary(ITypeReader& reader) {
    return ReadNamed<Base::OrderedMap<std::uint8_t, std::optional<std::uint8_t>>>(
        reader, "Error serializing Dictionary<byte, byte?>");
}

Base::OrderedMap<std::uint8_t, std::optional<float>> ReadNullableFloatDictionary(ITypeReader& reader) {
    return ReadNamed<Base::OrderedMap<std::uint8_t, std::optional<float>>>(
        reader, "Error serializing Dictionary<byte, float?>");
}

void WritePlayer(ITypeWriter& writer, const std::optional<Player>& player, SerializationRules rules) try {
    writer.Write(player.has_value());
    // An absent player is the flag alone. `ReadPlayer` stops at the same place.
    if (!player) return;
    // The rules go ahead of the body because the reader needs them to know which groups follow.
    // The `Id` is written whatever the rules are.
    Velmor::FieldWriter{writer}(rules, player->Id);
    player->SerializeBody(writer, rules);
} catch (...) {
    Velmor::RethrowWithContext(kPlayerContext);
}

std::optional<Player> ReadPlayer(ITypeReader& reader) try {
    if (!reader.ReadBool()) return std::nullopt;
    Player player;
    // The rules come from the stream and not from the caller, so the reader follows the writer's
    // choice.
    const auto rules = Velmor::Read<SerializationRules>(reader);
    player.Id = reader.ReadInt();
    // The player was just default-constructed, so groups that the rules leave out keep their
    // defaults.
    player.DeserializeBody(reader, rules);
    return player;
} catch (...) {
    Velmor::RethrowWithContext(kPlayerContext);
}

void WriteGuidAsBytes(ITypeWriter& writer, const Base::Guid& guid) {
    writer.Write(Velmor::ByteSpan(guid.Bytes));
}

Base::Guid ReadGuidFromBytes(ITypeReader& reader) {
    const Velmor::Bytes bytes = reader.ReadBytes();
    Base::Guid guid;
    // The copy below doesn't check the target's size, so this has to come first: 17 bytes would
    // run past the end of `guid.Bytes`, and 15 would leave the last one unfilled.
    if (bytes.size() != guid.Bytes.size()) {
        throw Base::FormatError(fmt::format("An identifier has 16 bytes, not {}", bytes.size()));
    }
    std::ranges::copy(bytes, guid.Bytes.begin());
    return guid;
}

}  // namespace Shared::Data::SerializationExtensions
