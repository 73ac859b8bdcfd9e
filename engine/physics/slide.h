#pragma once

#include "engine/physics/collision_space.h"

namespace Engine {

struct SlideResult {
    glm::vec3 Displacement{0.0f};
    bool IsGrounded = false;
};

/// Moves an upright capsule among solid bodies, in steps too short to jump a wall. After each step walls push it out
/// sideways and floors and ceilings push it out vertically, never slantwise: so it slides along a fence at full pace,
/// does not climb round things, and stands perfectly still under gravity.
SlideResult Slide(const CollisionSpace& space, const Shape& capsule, glm::vec3 motion,
                  const CollisionSpace::Filter& isSolid);

}  // namespace Engine
