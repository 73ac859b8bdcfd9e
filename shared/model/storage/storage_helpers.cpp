/*
 * Finds global parameters by name with a linear scan, and turns failed lookups into errors for
 * callers that can't do without the value.
 */
#include "shared/model/storage/storage_helpers.h"

#include <fmt/format.h>

#include "shared/model/storage/level_table.h"

namespace Shared::Data::StorageHelpers {

// The pointer leads into the storage's own row, so hold the storage for as long as you use it.
const GlobalParameter* FindParameter(const DataStorage& storage, std::string_view parameterName) {
    for (const GlobalParameter& parameter : storage.GlobalParameters) {
        if (parameter.Name == parameterName) return &parameter;
    }
    return nullptr;
}

const GlobalParameter& GetParameter(const DataStorage& storage, std::string_view parameterName) {
    if (const GlobalParameter* parameter = FindParameter(storage, parameterName)) return *parameter;
    throw Base::KeyNotFoundError(fmt::format("Parameter {} was not found", parameterName));
}

void ThrowUnknownParameterType(const std::type_info& type) {
    throw Base::ArgumentError("Unknown parameter type " + Velmor::FullTypeName(type));
}

CharacterLevel GetMaxCharacterLevel(const DataStorage& storage) {
    // The level is returned by value, so unlike a parameter it may outlive the storage.
    return LevelTable::Highest(storage.CharacterLevels);
}

}  // namespace Shared::Data::StorageHelpers
