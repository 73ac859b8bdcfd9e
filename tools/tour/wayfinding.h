#pragma once

#include <span>

#include "engine/math/math.h"

namespace Engine {
class NavMesh;
}

/// How a player on foot gets from here to there. Heights are ignored throughout.
namespace Tour {

/// A place to keep out of.
struct Hazard {
    Engine::Vector3 Center{0};
    float Radius = 0;
};

float GroundDistance(Engine::Vector3 from, Engine::Vector3 to);
Engine::Vector3 Turned(Engine::Vector3 direction, float degrees);

/// The point to head for on the shortest walk to `goal`.
Engine::Vector3 NextCorner(const Engine::NavMesh& ground, Engine::Vector3 here, Engine::Vector3 goal);

/// The direction nearest to that of `corner` whose next few paces stay on the ground and clear of the hazards. When
/// there is none, straight at the corner.
Engine::Vector3 HeadingPast(std::span<const Hazard> hazards, const Engine::NavMesh& ground, Engine::Vector3 here,
                            Engine::Vector3 corner);

}  // namespace Tour
