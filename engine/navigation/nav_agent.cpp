/*
 * Walks a node along a path over the scene's navigation mesh. `SetDestination` stores the path's
 * corners, last one first, and `Update` gains speed, spends the frame's distance on the corners
 * and moves the node. `_knownPosition` is where the agent last put or found the node; when the
 * node is elsewhere, something else moved it and the path is dropped.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/engine.h"
#include "engine/navigation/nav_surface.h"

namespace Engine {
namespace {

constexpr float kOnMeshRange = 2;

}  // namespace

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Field("speed", &NavAgent::_speed).Field("acceleration", &NavAgent::_acceleration);
}

bool NavAgent::SetDestination(Vector3 point) {
    const NavMesh* mesh = FindMesh();
    if (!mesh) return false;
    _knownPosition = GetNode().Position();
    _corners = mesh->FindPath(_knownPosition, point);
    std::ranges::reverse(_corners);
    return HasPath();
}

// Moves the node even when no mesh is near, then to `point` itself; the result tells the two cases
// apart.
bool NavAgent::Warp(Vector3 point) {
    const NavMesh* mesh = FindMesh();
    const auto nearest = mesh ? mesh->Nearest(point, kOnMeshRange) : std::nullopt;
    GiveUp();
    MoveTo(nearest.value_or(point));
    return nearest.has_value();
}

bool NavAgent::IsOnMesh() const {
    const NavMesh* mesh = FindMesh();
    return mesh && mesh->Nearest(GetNode().Position(), kOnMeshRange);
}

void NavAgent::Update() {
    if (GetNode().Position() != _knownPosition) GiveUp();
    if (_stopped || !HasPath()) {
        _velocity = Vector3(0);
        return;
    }

    const float deltaTime = GetClock().DeltaTime();
    const float pace = std::min(_speed, glm::length(_velocity) + _acceleration * deltaTime);
    Vector3 position = _knownPosition;
    // A stride can pass several corners: 1.5 with a corner 1 away reaches it and spends 0.5
    // towards the next. `distance` has to be measured before the move, and a corner farther than
    // the stride ends the loop.
    for (float stride = pace * deltaTime; stride > 0 && HasPath();) {
        const Vector3 corner = _corners.back();
        const float distance = glm::distance(position, corner);
        _velocity = Normalized(corner - position) * pace;
        position = MoveTowards(position, corner, stride);
        if (distance <= stride) _corners.pop_back();
        stride -= distance;
    }
    MoveTo(position);
}

const NavMesh* NavAgent::FindMesh() const {
    const Scene* scene = GetNode().GetScene();
    // A miss is not remembered, so without a surface each call searches the scene again.
    if (!_surface && scene) _surface = scene->Root().GetComponentInChildren<NavSurface>();
    return _surface ? &_surface->Mesh() : nullptr;
}

void NavAgent::GiveUp() {
    _corners.clear();
    _velocity = Vector3(0);
}

void NavAgent::MoveTo(Vector3 position) {
    GetNode().SetPosition(position);
    // Read back, because a parent's transform rounds it.
    _knownPosition = GetNode().Position();
}

}  // namespace Engine
