#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "base/type_name.h"
#include "platform/settings/settings_store.h"

// Ways to keep compound values in the settings store. None of them asks it to save.
namespace Code::Services {

/// A list of numbers, flags, enumerators or texts as one separated text.
namespace EnumerableToStringSaver {

inline constexpr char DEFAULT_SEPARATOR = ',';

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::string(Base::EnumName(value));
    } else {
        return fmt::format("{}", value);
    }
}

/// Nothing unless the whole text is a `T`.
template <class T>
std::optional<T> FromText(std::string_view text) {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_enum_v<T>) {
        return Base::ParseEnum<T>(text);
    } else if constexpr (std::same_as<T, bool>) {
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    } else {
        return Base::ParseNumber<T>(text);
    }
}

template <class Sequence>
void Save(Platform::ISettingsStore& store, std::string_view prefsKey, const Sequence& values,
          char separator = DEFAULT_SEPARATOR) {
    std::string text;
    for (const auto& value : values) text += ToText(value) + separator;
    if (!text.empty()) text.pop_back();
    store.SetString(prefsKey, text);
}

/// Absent values write nothing.
template <class Sequence>
void Save(Platform::ISettingsStore& store, std::string_view prefsKey, const std::optional<Sequence>& values,
          char separator = DEFAULT_SEPARATOR) {
    if (values) Save(store, prefsKey, *values, separator);
}

/// Empty pieces are kept; an empty text has none.
std::vector<std::string> LoadStringedValues(const Platform::ISettingsStore& store, std::string_view prefsKey,
                                            char separator = DEFAULT_SEPARATOR);

/// A piece that is no `T` becomes `T`'s default.
template <class T>
std::vector<T> TryLoadAsList(const Platform::ISettingsStore& store, std::string_view prefsKey,
                             char separator = DEFAULT_SEPARATOR) {
    std::vector<T> values;
    for (const std::string& piece : LoadStringedValues(store, prefsKey, separator)) {
        values.push_back(FromText<T>(piece).value_or(T{}));
    }
    return values;
}

template <class T>
std::vector<T> TryLoadAsArray(const Platform::ISettingsStore& store, std::string_view prefsKey,
                              char separator = DEFAULT_SEPARATOR) {
    return TryLoadAsList<T>(store, prefsKey, separator);
}

template <class T>
Base::OrderedSet<T> TryLoadAsHashSet(const Platform::ISettingsStore& store, std::string_view prefsKey,
                                     char separator = DEFAULT_SEPARATOR) {
    Base::OrderedSet<T> values;
    for (const T& value : TryLoadAsList<T>(store, prefsKey, separator)) values.Add(value);
    return values;
}

}  // namespace EnumerableToStringSaver

/// Integers per item, under keys such as "chest_3_status".
namespace ItemSaver {

inline constexpr std::string_view VALUE = "value";
inline constexpr std::string_view STATUS = "status";

void SaveInt(Platform::ISettingsStore& store, std::string_view itemType, std::string_view valueType, int itemId,
             int value);
/// True only for a value above 0. `res` is the stored value all the same, or -1 when there is none.
bool LoadInt(const Platform::ISettingsStore& store, std::string_view itemType, std::string_view valueType, int itemId,
             int& res);
void Delete(Platform::ISettingsStore& store, std::string_view itemType, std::string_view valueType, int itemId);

}  // namespace ItemSaver

/// An instant as the signed decimal text of 64 bits: its ticks, under two bits that tell its kind.
namespace DateTimeSaver {

void Save(Platform::ISettingsStore& store, std::string_view prefsKey, Base::DateTime dateTime);
/// Nothing for an absent or unreadable text.
std::optional<Base::DateTime> TryLoad(const Platform::ISettingsStore& store, std::string_view prefsKey);
void Delete(Platform::ISettingsStore& store, std::string_view prefsKey);

}  // namespace DateTimeSaver

}  // namespace Code::Services
