#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world is left-handed with y up. Angles are degrees, applied roll (z) first, then pitch (x), then yaw (y).
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

/// NaN gives 0, so the result is always fit for a fill or a blend.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <class T>
T MoveTowards(const T& from, const T& to, float maxDistance) {
    const float distance = glm::length(to - from);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

/// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

template <class Vector>
Vector ClampMagnitude(const Vector& vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

/// The same angle in 0..360, 360 excluded.
float WrapAngle(float degrees);

Quaternion FromEuler(Vector3 degrees);
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
/// Turns +z along `forward`, with no roll.
Quaternion LookRotation(Vector3 forward);

}  // namespace Engine
