/*
 * Steers a walker in two steps: NextCorner picks a point on the navigation path, then HeadingPast
 * bends the direction towards it around hazards. Nothing is remembered between calls, so both are
 * repeated as the walker moves.
 */
#include "tools/tour/wayfinding.h"

#include <algorithm>

#include "engine/navigation/nav_mesh.h"

namespace Tour {

using Engine::Vector3;

namespace {

constexpr Vector3 kFlat{1, 0, 1};
/// A corner as near as this has been reached.
constexpr float kArrival = 0.3f;
constexpr float kLookAhead = 3;

/// A walk that starts inside the hazard and leads out of it is clear.
bool IsClear(const Hazard& hazard, Vector3 here, Vector3 heading, float length) {
    // Heading must be flat and of unit length for this to be a distance along the walk.
    const float along = glm::dot((hazard.Center - here) * kFlat, heading);
    // Tests the closest point of the walk, capped at its end: a hazard 5 ahead with radius 1
    // leaves a walk of 3 clear by 2.
    return along <= 0 || GroundDistance(here + heading * std::min(along, length), hazard.Center) >= hazard.Radius;
}

}  // namespace

float GroundDistance(Vector3 from, Vector3 to) {
    return glm::length((to - from) * kFlat);
}

Vector3 Turned(Vector3 direction, float degrees) {
    return Engine::FromEuler({0, degrees, 0}) * direction;
}

Vector3 NextCorner(const Engine::NavMesh& ground, Vector3 here, Vector3 goal) {
    const std::vector<Vector3> path = ground.FindPath(here, goal);
    // Skips points already reached, commonly the path's own start; an empty path falls back to the
    // goal.
    const auto corner =
        std::ranges::find_if(path, [=](Vector3 point) { return GroundDistance(here, point) > kArrival; });
    return corner == path.end() ? goal : *corner;
}

Vector3 HeadingPast(std::span<const Hazard> hazards, const Engine::NavMesh& ground, Vector3 here, Vector3 corner) {
    const Vector3 straight = Engine::Normalized((corner - here) * kFlat);
    // Hazards beyond the corner must not divert the walk.
    const float length = std::min(kLookAhead, GroundDistance(here, corner));
    // Smallest turns come first because the first passing one wins.
    for (const float turn : {0.f, 20.f, -20.f, 40.f, -40.f, 60.f, -60.f, 80.f, -80.f}) {
        const Vector3 heading = Turned(straight, turn);
        if (!std::ranges::all_of(hazards, [&](const Hazard& hazard) { return IsClear(hazard, here, heading, length); }))
            continue;
        if (turn == 0 || ground.Nearest(here + heading, kArrival)) return heading;
    }
    return straight;
}

}  // namespace Tour
