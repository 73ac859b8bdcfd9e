#pragma once

#include <concepts>
#include <string_view>
#include <typeinfo>

#include "shared/model/storage/data_storage.h"

namespace Shared::Data::StorageHelpers {

/// The first parameter of exactly that name, or null.
const GlobalParameter* FindParameter(const DataStorage& storage, std::string_view parameterName);
/// The same, but raises `KeyNotFoundError` for an unknown name.
const GlobalParameter& GetParameter(const DataStorage& storage, std::string_view parameterName);

[[noreturn]] void ThrowUnknownParameterType(const std::type_info& type);

/// Raises an error for an unknown name, and when the parameter's field of type `T` is absent: nothing is converted.
template <class T>
T GetParameterValue(const DataStorage& storage, std::string_view parameterName) {
    const GlobalParameter& parameter = GetParameter(storage, parameterName);
    if constexpr (std::same_as<T, int>) return parameter.GetIntValue();
    if constexpr (std::same_as<T, std::string>) return parameter.GetStringValue();
    if constexpr (std::same_as<T, float>) return parameter.GetFloatValue();
    if constexpr (std::same_as<T, bool>) return parameter.GetBoolValue();
    if constexpr (std::same_as<T, std::int64_t>) return parameter.GetLongValue();
    if constexpr (std::same_as<T, Base::DateTime>) {
        if (const auto date = parameter.GetNullableDateTimeValue()) return *date;
    }
    ThrowUnknownParameterType(typeid(T));
}

/// Serves only int, string, float and bool. On failure, `result` is the default of `T`.
template <class T>
bool TryGetParameterValue(const DataStorage& storage, std::string_view parameterName, T& result) {
    std::optional<T> value;
    if (const GlobalParameter* parameter = FindParameter(storage, parameterName)) {
        if constexpr (std::same_as<T, int>) value = parameter->IntValue;
        if constexpr (std::same_as<T, std::string>) value = parameter->StringValue;
        if constexpr (std::same_as<T, float>) value = parameter->FloatValue;
        if constexpr (std::same_as<T, bool>) value = parameter->BoolValue;
    }
    result = value.value_or(T());
    return value.has_value();
}

/// The level with the most experience; raises an error when there are no levels.
CharacterLevel GetMaxCharacterLevel(const DataStorage& storage);

}  // namespace Shared::Data::StorageHelpers
