#pragma once

#include <any>
#include <optional>

#include "framework/serialization/codec.h"

namespace Velmor {

/// A value of any type, or none. Its type is part of its identity: the byte 1 is not the int 1.
///
/// Twelve types can travel: the eight integers of 8 to 64 bits, `float`, `bool`, `Bytes` and `std::string`.
class PropertyValue {
public:
    PropertyValue() = default;
    PropertyValue(std::nullptr_t) {}
    PropertyValue(const char* text) : PropertyValue(text ? PropertyValue(std::string(text)) : PropertyValue()) {}
    PropertyValue(std::string_view text) : _value(std::string(text)) {}
    PropertyValue(std::string text) : _value(std::move(text)) {}
    PropertyValue(Bytes bytes) : _value(std::make_shared<const Bytes>(std::move(bytes))) {}
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    PropertyValue(T number) : _value(number) {}

    bool IsNull() const { return !_value.has_value(); }
    const std::type_info& Type() const;

    /// Null unless the value is a `T`.
    template <class T>
    const T* GetIf() const {
        if constexpr (std::is_same_v<T, Bytes>) {
            const auto* bytes = std::any_cast<SharedBytes>(&_value);
            return bytes ? bytes->get() : nullptr;
        } else {
            return std::any_cast<T>(&_value);
        }
    }

    /// Raises `InvalidCastError` unless the value is a `T`.
    template <class T>
    const T& Get() const {
        if (const T* value = GetIf<T>()) return *value;
        throw InvalidCastError(Type(), typeid(T));
    }

    /// By value, but a byte array equals only itself and its copies, and a type that can't travel equals nothing.
    bool operator==(const PropertyValue& other) const;

private:
    using SharedBytes = std::shared_ptr<const Bytes>;

    std::any _value;
};

/// Loosely typed room, matchmaking and join properties.
using PropertyDictionary = Base::OrderedMap<std::uint8_t, PropertyValue>;

/// The framework's own keys of a room's properties.
namespace PropertyCode::RoomProperties {
inline constexpr std::uint8_t GameMode = 1;
inline constexpr std::uint8_t TotalPlayersNeeded = 4;
inline constexpr std::uint8_t MatchMakingTick = 5;
inline constexpr std::uint8_t MaximumMmTime = 8;
inline constexpr std::uint8_t MatchMakerUrl = 9;
inline constexpr std::uint8_t MaximumMatchMakingWeight = 10;
}  // namespace PropertyCode::RoomProperties

/// Typed getters. Each raises `InvalidCastError` for a value of another type.
inline namespace DictionaryExtensions {

/// None when the key is absent or its value is null.
template <class T>
std::optional<T> GetProperty(const PropertyDictionary& dictionary, std::uint8_t key) {
    const PropertyValue* value = dictionary.Find(key);
    if (!value || value->IsNull()) return std::nullopt;
    return value->Get<T>();
}

std::optional<std::string> GetString(const PropertyDictionary& dictionary, std::uint8_t key);

// These raise `KeyNotFoundError` where `GetProperty` gives none.
bool GetBool(const PropertyDictionary& dictionary, std::uint8_t key);
int GetInt(const PropertyDictionary& dictionary, std::uint8_t key);
float GetFloat(const PropertyDictionary& dictionary, std::uint8_t key);
std::uint8_t GetByte(const PropertyDictionary& dictionary, std::uint8_t key);

}  // namespace DictionaryExtensions

namespace DictionaryHelpers {
/// Equal values under equal keys, in any order; two absent dictionaries are equal too.
bool AreDictionariesEqual(const PropertyDictionary* first, const PropertyDictionary* second);
}  // namespace DictionaryHelpers

inline namespace DeprecatedSerializationExtensions {

/// A type code and the value. None is written as the empty string.
void WriteObjectValue(ITypeWriter& writer, const PropertyValue& value);
PropertyValue ReadObjectValue(ITypeReader& reader);

/// For keys of any form; `writeKey` takes a key. A `PropertyDictionary` needs only `Write` and `Read`.
template <class Key>
void WriteDictionary(ITypeWriter& writer, const Base::OrderedMap<Key, PropertyValue>& dictionary, auto writeKey) {
    writer.WriteCount(dictionary.size());
    for (const auto& [key, value] : dictionary) {
        writeKey(key);
        WriteObjectValue(writer, value);
    }
}

/// `readKey` returns the next key. A repeated key fails.
auto ReadDictionary(ITypeReader& reader, auto readKey) {
    Base::OrderedMap<decltype(readKey()), PropertyValue> dictionary;
    for (int left = reader.ReadInt(); left > 0; --left) {
        auto key = readKey();
        dictionary.Add(std::move(key), ReadObjectValue(reader));
    }
    return dictionary;
}

}  // namespace DeprecatedSerializationExtensions

template <>
struct Codec<PropertyDictionary> {
    static void Write(ITypeWriter& writer, const PropertyDictionary& dictionary);
    static void Read(ITypeReader& reader, PropertyDictionary& dictionary);
};

}  // namespace Velmor
