#pragma once

#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "shared/model/battle/transform_data.h"

namespace Code::Battle {

class IServerTimeManager;

struct LerpedZararoTransformData {
    Engine::Vector3 Position{0};
    int RotationYEuler = 0;
};

using LerpedTransformMap = Base::OrderedMap<Shared::Data::ZararoType, LerpedZararoTransformData>;

/// Keeps the transforms that the room relays, and blends the two that surround the render time. It never extrapolates.
class IInterpolationManager {
public:
    virtual ~IInterpolationManager() = default;

    virtual void ClearCharacterTransforms(int characterIndex) = 0;
    /// Samples may come in any order. A figure without a position is left out.
    virtual void WriteCharacterTransform(int characterIndex, const Shared::Data::TransformMap& ridiverTransforms,
                                         float currentServerTime) = 0;
    /// The figures that both samples have; none unless there is a sample on either side of the render time.
    virtual std::optional<LerpedTransformMap> TryGetInterpolatedTransform(int characterIndex) = 0;
};

class InterpolationManager final : public IInterpolationManager {
public:
    explicit InterpolationManager(const IServerTimeManager& serverTimeManager)
        : _serverTimeManager(serverTimeManager) {}

    void ClearCharacterTransforms(int characterIndex) override;
    void WriteCharacterTransform(int characterIndex, const Shared::Data::TransformMap& ridiverTransforms,
                                 float currentServerTime) override;
    std::optional<LerpedTransformMap> TryGetInterpolatedTransform(int characterIndex) override;

    void Dispose();

private:
    struct TimedTransformData {
        float ServerTime = 0;
        LerpedTransformMap RidiverTransforms;
    };

    const IServerTimeManager& _serverTimeManager;
    std::mutex _mutex;
    /// By time; equal times in the order of arrival.
    std::unordered_map<int, std::vector<TimedTransformData>> _timedTransforms;
};

}  // namespace Code::Battle
