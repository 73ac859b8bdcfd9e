#pragma once

#include <unordered_map>

#include "client/battle/movement_sync/interpolation_manager.h"

namespace Code::Battle {

struct TransformDataWithQuaternion : Shared::Data::TransformData {
    using TransformData::TransformData;

    LerpedTransformMap LerpedRidiverTransform;
};

/// Where a character that is driven elsewhere should be drawn now. Each has one record, which every call refills.
class ICharacterTransformDataProvider {
public:
    virtual ~ICharacterTransformDataProvider() = default;

    /// As below, but logs an error when it gives null.
    virtual const TransformDataWithQuaternion* TryGetTransformData(int characterIndex) = 0;
    /// Null when there is nothing to interpolate.
    virtual const TransformDataWithQuaternion* TryGetInterpolatedCharacterTransformData(int characterIndex) = 0;
};

class CharacterTransformDataProvider final : public ICharacterTransformDataProvider {
public:
    explicit CharacterTransformDataProvider(IInterpolationManager& interpolationManager)
        : _interpolationManager(interpolationManager) {}

    const TransformDataWithQuaternion* TryGetTransformData(int characterIndex) override;
    const TransformDataWithQuaternion* TryGetInterpolatedCharacterTransformData(int characterIndex) override;

private:
    IInterpolationManager& _interpolationManager;
    std::unordered_map<int, TransformDataWithQuaternion> _transformDataByCharacterIndex;
};

}  // namespace Code::Battle
