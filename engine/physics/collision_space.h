#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/shape.h"

namespace Engine {

/// Shapes that can be asked what they touch. Nothing moves by itself, and answers come in the order of the bodies' ids,
/// so they are the same on every run.
class CollisionSpace {
public:
    /// Ids rise and are never used twice.
    using BodyId = std::uint64_t;
    using Filter = std::function<bool(BodyId)>;

    struct Contact {
        BodyId Body = 0;
        /// Moving the asking shape by `Normal * Depth` frees it.
        glm::vec3 Normal{0.0f};
        float Depth = 0.0f;
    };

    struct Hit {
        BodyId Body = 0;
        glm::vec3 Point{0.0f};
        float Distance = 0.0f;
    };

    CollisionSpace();
    ~CollisionSpace();

    BodyId Add(const Shape& shape);
    void Remove(BodyId body);
    void SetShape(BodyId body, const Shape& shape);
    const Shape& ShapeOf(BodyId body) const;

    /// The accepted bodies that `shape` reaches into.
    std::vector<Contact> Contacts(const Shape& shape, const Filter& accept) const;

    /// The first accepted body along a unit direction. A body that the ray starts inside is not hit.
    std::optional<Hit> Raycast(glm::vec3 origin, glm::vec3 direction, float length, const Filter& accept) const;

private:
    struct Bodies;
    std::unique_ptr<Bodies> _bodies;
};

}  // namespace Engine
