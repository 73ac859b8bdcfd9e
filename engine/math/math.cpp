/*
 * Wraps angles and converts between Euler angles, quaternions and directions, with pitch positive
 * when looking down.
 */
#include "engine/math/math.h"

#include <cmath>

namespace Engine {

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle can round up to exactly 360, which is outside the range; NaN ends as 0
    // too. An angle of -90 gives 270.
    return wrapped < 360 ? wrapped : 0;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // The y parts of the right and up axes are the roll's sine and cosine, both times `level`, so
    // they tell nothing once `level` nears zero.
    Vector3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y));
    if (level < 1e-4f) {
        // Looking straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
        radians.z = 0;
    }
    // Rounding noise just below zero would otherwise read as 359.9999.
    const auto toDegrees = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : WrapAngle(glm::degrees(angle)); };
    return {toDegrees(radians.x), toDegrees(radians.y), toDegrees(radians.z)};
}

Quaternion LookRotation(Vector3 forward) {
    // Only ratios count, so `forward` need not have length one; a zero vector gives no turn.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return FromEuler(glm::degrees(Vector3(pitch, std::atan2(forward.x, forward.z), 0)));
}

}  // namespace Engine
