/*
 * Buffers timed transform samples per character index and turns the two around the render time
 * into one blended map. Writers insert in time order; the reader searches that order, blends, then
 * drops the samples before the pair. One mutex guards the map, so writing, reading and clearing
 * can't interleave.
 */
#include "client/battle/movement_sync/interpolation_manager.h"

#include <algorithm>

#include "client/battle/movement_sync/whole_degrees.h"
#include "client/battle/room_flow/server_time_manager.h"

namespace Code::Battle {
namespace {

/// A normalised linear blend of the two rotations, along the shorter arc.
int LerpYaw(int from, int to, float t) {
    const Engine::Quaternion start = Engine::FromEuler({0, from, 0});
    Engine::Quaternion end = Engine::FromEuler({0, to, 0});
    // A quaternion and its negation are the same rotation, but blending across a negative dot
    // product takes the long way round. After the flip, halfway between 350 and 10 degrees is 0,
    // not 180.
    if (glm::dot(start, end) < 0) end = -end;
    return WholeDegrees(Engine::ToEuler(glm::normalize(start * (1 - t) + end * t)).y);
}

LerpedTransformMap Lerp(const LerpedTransformMap& from, const LerpedTransformMap& to, float t) {
    LerpedTransformMap blended;
    for (const auto& [type, start] : from) {
        const LerpedZararoTransformData* end = to.Find(type);
        if (!end) continue;
        blended.Add(type, {Engine::Lerp(start.Position, end->Position, t),
                           LerpYaw(start.RotationYEuler, end->RotationYEuler, t)});
    }
    return blended;
}

}  // namespace

void InterpolationManager::ClearCharacterTransforms(int characterIndex) {
    const std::scoped_lock lock(_mutex);
    _timedTransforms.erase(characterIndex);
}

void InterpolationManager::WriteCharacterTransform(int characterIndex,
                                                   const Shared::Data::TransformMap& ridiverTransforms,
                                                   float currentServerTime) {
    TimedTransformData sample{.ServerTime = currentServerTime};
    for (const auto& [type, figure] : ridiverTransforms) {
        if (const auto& place = figure.Position) {
            sample.RidiverTransforms.Add(type, {{place->X, place->Y, place->Z}, figure.RotationYEuler});
        }
    }

    // The sample is built before the lock is taken, so a reader waits only for the insertion.
    const std::scoped_lock lock(_mutex);
    auto& samples = _timedTransforms[characterIndex];
    // Finds the first strictly later sample, so a late 1.1 lands between 1.0 and 1.2. The reader's
    // binary search relies on this order.
    const auto later = std::ranges::upper_bound(samples, currentServerTime, {}, &TimedTransformData::ServerTime);
    samples.insert(later, std::move(sample));
}

std::optional<LerpedTransformMap> InterpolationManager::TryGetInterpolatedTransform(int characterIndex) {
    const std::scoped_lock lock(_mutex);
    const auto found = _timedTransforms.find(characterIndex);
    if (found == _timedTransforms.end()) return std::nullopt;

    auto& samples = found->second;
    const float renderTime = _serverTimeManager.GetServerTimeWithRenderDelay();
    const auto next = std::ranges::upper_bound(samples, renderTime, {}, &TimedTransformData::ServerTime);
    // The first case means that no sample is old enough, the second that none is later than the
    // render time. An empty list meets both.
    if (next == samples.begin() || next == samples.end()) return std::nullopt;

    const auto base = std::prev(next);
    // Here base time <= render time < next time, so the interval is never zero. Samples at 1.0 and
    // 1.2 with a render time of 1.05 give 0.25.
    const float t = Engine::InverseLerp(base->ServerTime, next->ServerTime, renderTime);
    LerpedTransformMap blended = Lerp(base->RidiverTransforms, next->RidiverTransforms, t);
    // Keeps the base sample, since the next call may fall in the same interval. It must follow the
    // blend, because erasing invalidates both iterators.
    samples.erase(samples.begin(), base);
    return blended;
}

void InterpolationManager::Dispose() {
    const std::scoped_lock lock(_mutex);
    _timedTransforms.clear();
}

}  // namespace Code::Battle
