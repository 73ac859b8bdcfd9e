#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/shape.h"

namespace Engine {

/// The walkable part of a rectangle of the ground (y = 0). The heights of points passed in are ignored.
class NavMesh {
public:
    struct Settings {
        /// The corners of the rectangle, as x and z.
        glm::vec2 Min{0.0f};
        glm::vec2 Max{0.0f};
        /// How far paths keep from obstacles.
        float AgentRadius = 0.5f;
        float CellSize = 0.4f;
    };

    /// Bakes the mesh. Shapes that barely rise from the ground, or hang high above it, are no obstacles. Throws when
    /// no ground is left.
    NavMesh(const Settings& settings, std::span<const Shape> obstacles);
    ~NavMesh();

    /// The walkable point nearest to `point`, if there is one within `range`.
    std::optional<glm::vec3> Nearest(glm::vec3 point, float range) const;

    /// The corners of a walk, from the walkable point nearest to `from` to as near to `to` as one can get.
    std::vector<glm::vec3> FindPath(glm::vec3 from, glm::vec3 to) const;

private:
    class Graph;
    std::unique_ptr<Graph> _graph;
};

}  // namespace Engine
