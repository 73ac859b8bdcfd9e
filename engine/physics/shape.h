#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// A convex volume in world space: every point within `Radius` of a box. A sphere's box is a point, and a capsule's a
/// line along its own y axis.
struct Shape {
    enum class Form { Sphere, Box, Capsule };

    Form Kind = Form::Sphere;
    glm::vec3 Center{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 HalfExtents{0.0f};
    float Radius = 0.0f;

    static Shape Sphere(glm::vec3 center, float radius);
    static Shape Box(glm::vec3 center, glm::vec3 size, glm::quat rotation = {1.0f, 0.0f, 0.0f, 0.0f});
    /// `height` includes both caps.
    static Shape Capsule(glm::vec3 center, float radius, float height, glm::quat rotation = {1.0f, 0.0f, 0.0f, 0.0f});

    /// The point that lies farthest along a unit direction.
    glm::vec3 Farthest(glm::vec3 direction) const;

    bool operator==(const Shape&) const = default;
};

}  // namespace Engine
