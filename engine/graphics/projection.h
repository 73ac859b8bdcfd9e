#pragma once

#include <glm/vec3.hpp>

#include "engine/graphics/geometry.h"

namespace Engine {

/// What an orthographic camera sees at one moment. Screen points are pixels from the lower left corner.
struct Projection {
    glm::vec2 ToScreen(glm::vec3 point) const {
        return ScreenCenter + glm::vec2(glm::dot(point - Eye, Right), glm::dot(point - Eye, Up)) * PixelsPerUnit;
    }

    /// How far back a point stands on the ground. Height plays no part: a jump does not bring anyone to the front.
    float Depth(glm::vec3 point) const { return point.x * Forward.x + point.z * Forward.z; }

    /// What is left on screen of a unit of ground that leads away from the camera.
    float Foreshortening() const { return -Forward.y; }

    glm::vec3 Eye{0};
    glm::vec3 Right{1, 0, 0};
    glm::vec3 Up{0, 1, 0};
    glm::vec3 Forward{0, 0, 1};
    glm::vec2 ScreenCenter{0};
    float PixelsPerUnit = 1;
};

}  // namespace Engine
