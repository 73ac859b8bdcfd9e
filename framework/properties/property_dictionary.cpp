/*
 * Writes, reads and compares loosely typed values through one table that pairs a type code with a
 * C++ type and its functions. Writing finds the row by the value's runtime type, reading finds it
 * by the code byte, and comparison uses the row's Equal. The dictionary codec adds byte keys to
 * this, and the getters for bool and numbers turn a missing or null property into an error.
 */
#include "framework/properties/property_dictionary.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace Velmor {
namespace {

/// One of the types that can travel.
struct Kind {
    std::uint8_t Code;
    const std::type_info* Type;
    void (*Write)(ITypeWriter&, const PropertyValue&);
    PropertyValue (*Read)(ITypeReader&);
    bool (*Equal)(const PropertyValue&, const PropertyValue&);
};

template <class T>
bool AreEqual(const PropertyValue& a, const PropertyValue& b) {
    // Compares addresses, not contents: copies of a value share one array and are equal, while two
    // arrays built apart from the same bytes are not.
    if constexpr (std::is_same_v<T, Bytes>) {
        return a.GetIf<T>() == b.GetIf<T>();
    } else {
        return a.Get<T>() == b.Get<T>();
    }
}

template <class T>
constexpr Kind KindOf(std::uint8_t code) {
    return {code, &typeid(T), [](ITypeWriter& writer, const PropertyValue& value) { Write(writer, value.Get<T>()); },
            [](ITypeReader& reader) { return PropertyValue(Read<T>(reader)); }, &AreEqual<T>};
}

// The codes are what travels, so changing one breaks peers that use the old number; the order of
// the rows doesn't matter.
constexpr std::array kKinds{
    KindOf<int>(1),           KindOf<std::uint8_t>(2), KindOf<std::int16_t>(3), KindOf<std::uint16_t>(4),
    KindOf<std::uint32_t>(5), KindOf<float>(6),        KindOf<bool>(7),         KindOf<std::int64_t>(8),
    KindOf<std::uint64_t>(9), KindOf<Bytes>(10),       KindOf<std::int8_t>(11), KindOf<std::string>(12),
};

const Kind* FindKind(const std::type_info& type) {
    const auto* kind = std::ranges::find_if(kKinds, [&](const Kind& each) { return *each.Type == type; });
    return kind == kKinds.end() ? nullptr : kind;
}

template <class T>
T GetRequired(const PropertyDictionary& dictionary, std::uint8_t key) {
    // An absent key and a null value both end in KeyNotFoundError; a value of another type throws
    // InvalidCastError from within GetProperty.
    if (const auto value = GetProperty<T>(dictionary, key)) return *value;
    throw Base::KeyNotFoundError(fmt::format("Property {} was not found", key));
}

}  // namespace

const std::type_info& PropertyValue::Type() const {
    // Bytes are held through a shared pointer, so the raw type would be the pointer's and match no
    // row of the table.
    return GetIf<Bytes>() ? typeid(Bytes) : _value.type();
}

bool PropertyValue::operator==(const PropertyValue& other) const {
    if (Type() != other.Type()) return false;
    const Kind* kind = FindKind(Type());
    // With no row, only two nulls are equal. An enum value has no row, so it is unequal even to
    // itself.
    return kind ? kind->Equal(*this, other) : IsNull();
}

std::optional<std::string> DictionaryExtensions::GetString(const PropertyDictionary& dictionary, std::uint8_t key) {
    return GetProperty<std::string>(dictionary, key);
}

bool DictionaryExtensions::GetBool(const PropertyDictionary& dictionary, std::uint8_t key) {
    return GetRequired<bool>(dictionary, key);
}

int DictionaryExtensions::GetInt(const PropertyDictionary& dictionary, std::uint8_t key) {
    return GetRequired<int>(dictionary, key);
}

float DictionaryExtensions::GetFloat(const PropertyDictionary& dictionary, std::uint8_t key) {
    return GetRequired<float>(dictionary, key);
}

std::uint8_t DictionaryExtensions::GetByte(const PropertyDictionary& dictionary, std::uint8_t key) {
    return GetRequired<std::uint8_t>(dictionary, key);
}

bool DictionaryHelpers::AreDictionariesEqual(const PropertyDictionary* first, const PropertyDictionary* second) {
    if (!first || !second) return first == second;
    return first->size() == second->size() && std::ranges::all_of(*first, [&](const auto& entry) {
               const PropertyValue* other = second->Find(entry.first);
               return other && *other == entry.second;
           });
}

void DeprecatedSerializationExtensions::WriteObjectValue(ITypeWriter& writer, const PropertyValue& value) {
    // Null goes out as a string under code 12, so it reads back as a string and not as null.
    if (value.IsNull()) return WriteObjectValue(writer, "");
    const Kind* kind = FindKind(value.Type());
    if (!kind) {
        throw Base::ArgumentError(fmt::format("Type {} is not supported by Write method", FullTypeName(value.Type())));
    }
    writer.Write(kind->Code);
    kind->Write(writer, value);
}

PropertyValue DeprecatedSerializationExtensions::ReadObjectValue(ITypeReader& reader) {
    const std::uint8_t code = reader.ReadByte();
    const auto* kind = std::ranges::find(kKinds, code, &Kind::Code);
    if (kind == kKinds.end()) throw Base::FormatError(fmt::format("Unknown property type code {}", code));
    return kind->Read(reader);
}

void Codec<PropertyDictionary>::Write(ITypeWriter& writer, const PropertyDictionary& dictionary) {
    WriteDictionary(writer, dictionary, [&](std::uint8_t key) { writer.Write(key); });
}

void Codec<PropertyDictionary>::Read(ITypeReader& reader, PropertyDictionary& dictionary) {
    // Assigned only after the whole read succeeds, so a failure midway leaves the old entries in
    // place.
    dictionary = ReadDictionary(reader, [&] { return reader.ReadByte(); });
}

}  // namespace Velmor
