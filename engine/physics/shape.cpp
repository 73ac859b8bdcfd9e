/*
 * Builds the three forms from one rounded box, so that `Farthest` needs no case for each.
 */
#include "engine/physics/shape.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace Engine {

Shape Shape::Sphere(glm::vec3 center, float radius) {
    return {.Kind = Form::Sphere, .Center = center, .Radius = std::abs(radius)};
}

Shape Shape::Box(glm::vec3 center, glm::vec3 size, glm::quat rotation) {
    return {.Kind = Form::Box, .Center = center, .Rotation = rotation, .HalfExtents = glm::abs(size) / 2.0f};
}

Shape Shape::Capsule(glm::vec3 center, float radius, float height, glm::quat rotation) {
    // Height 2 and radius 0.5 give a half line of 0.5. A height below twice the radius gives 0, a
    // sphere.
    const float halfLine = std::max(0.0f, std::abs(height) / 2.0f - std::abs(radius));
    return {Form::Capsule, center, rotation, {0.0f, halfLine, 0.0f}, std::abs(radius)};
}

glm::vec3 Shape::Farthest(glm::vec3 direction) const {
    const glm::vec3 local = glm::conjugate(Rotation) * direction;
    // Picks the corner by sign: half extents (1, 2, 3) and local (0.6, -0.8, 0) give (1, -2, 3).
    const glm::vec3 corner = glm::mix(HalfExtents, -HalfExtents, glm::lessThan(local, glm::vec3(0.0f)));
    return Center + Rotation * corner + direction * Radius;
}

}  // namespace Engine
