/*
 * Copies the interpolation manager's latest result into a record per character; the logging
 * variant calls the quiet one and adds only the error line.
 */
#include "client/battle/movement_sync/character_transform_data_provider.h"

#include "base/log.h"

namespace Code::Battle {

const TransformDataWithQuaternion* CharacterTransformDataProvider::TryGetTransformData(int characterIndex) {
    const TransformDataWithQuaternion* data = TryGetInterpolatedCharacterTransformData(characterIndex);
    if (!data) {
        Base::Log::Error(
            "[ITransformProvider] Get transform data for character at index '{}' failed! Created zero data.",
            characterIndex);
    }
    return data;
}

const TransformDataWithQuaternion* CharacterTransformDataProvider::TryGetInterpolatedCharacterTransformData(
    int characterIndex) {
    auto figures = _interpolationManager.TryGetInterpolatedTransform(characterIndex);
    if (!figures) return nullptr;
    // Builds a record only for a new index. An unordered_map keeps its elements in place as it
    // grows, so pointers given out earlier stay valid.
    auto& data = _transformDataByCharacterIndex.try_emplace(characterIndex, characterIndex).first->second;
    data.LerpedRidiverTransform = std::move(*figures);
    return &data;
}

}  // namespace Code::Battle
