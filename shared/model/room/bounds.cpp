/*
 * Judges floats that arrive in messages before they are used as places or times. The yes-or-no
 * checks all end in `IsWithin`, which turns away NaN and infinity, and the attack checks build on
 * them but return the reason as text.
 */
#include "shared/model/room/bounds.h"

#include <cmath>

#include <fmt/core.h>

#include "shared/model/room/events.h"

namespace Shared::Data::Bounds {

bool IsWithin(float value, float lowest, float highest) {
    return std::isfinite(value) && value >= lowest && value <= highest;
}

bool IsInWorld(float x, float z) {
    return IsWithin(x, -kWorldExtent, kWorldExtent) && IsWithin(z, -kWorldExtent, kWorldExtent);
}

bool IsInWorld(const Position& position) {
    return IsInWorld(position.X, position.Z) && IsWithin(position.Y, -kWorldExtent, kWorldExtent);
}

bool IsInWorld(const TransformMap& transforms) {
    for (const auto& [type, figure] : transforms) {
        // A figure without a position passes, and so does an empty map.
        if (figure.Position && !IsInWorld(*figure.Position)) return false;
    }
    return true;
}

bool IsRoomTime(float milliseconds) {
    return IsWithin(milliseconds, 0, kLatestRoomTimeMs);
}

std::optional<std::string> AttackFault(const AttackEvent& attack, const Position* target) {
    if (!IsWithin(attack.DurationSec, 0, kLongestAttackSeconds))
        return fmt::format("it lasts {} s, past the bounds of 0 to {}", attack.DurationSec, kLongestAttackSeconds);
    return AttackPlaceFault(attack, target);
}

std::optional<std::string> AttackPlaceFault(const AttackEvent& attack, const Position* target) {
    // Comes before the distance, so `hypot` gets finite coordinates from the attack.
    if (!IsInWorld(attack.PositionX, attack.PositionZ))
        return fmt::format("it puts its target at ({}, {}), outside the world", attack.PositionX, attack.PositionZ);
    if (!target) return std::nullopt;
    // Measured on the ground, without height. From a target at (0, 0), a place at (9, 12) is 15 m
    // away and still passes.
    const float distance = std::hypot(attack.PositionX - target->X, attack.PositionZ - target->Z);
    if (distance <= kAttackPlaceAllowance) return std::nullopt;
    return fmt::format("it puts its target at ({}, {}), {:.1f} m from where it is", attack.PositionX, attack.PositionZ,
                       distance);
}

}  // namespace Shared::Data::Bounds
