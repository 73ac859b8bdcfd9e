/*
 * Gathers the scene's solid colliders and bakes them into a navigation mesh once, on the first
 * call of `Mesh`, which then hands out the same one.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"

namespace Engine {
namespace {

// The search goes up through the parents, so a collider on a walker's child node does not block
// the ground either.
bool IsPartOfAWalker(const Node& node) {
    return node.GetComponentInParent<NavAgent>() || node.GetComponentInParent<CharacterController>();
}

}  // namespace

std::vector<Shape> ObstaclesIn(const Scene& scene, LayerMask layers) {
    std::vector<Shape> obstacles;
    for (const Collider* collider : scene.Root().GetComponentsInChildren<Collider>()) {
        const Node& node = collider->GetNode();
        if (collider->IsSolid() && layers.Contains(node.Layer()) && !IsPartOfAWalker(node)) {
            obstacles.push_back(collider->WorldShape());
        }
    }
    return obstacles;
}

void NavSurface::Describe(Schema<NavSurface>& schema) {
    schema.Field("size", &NavSurface::_size).Field("obstacles", &NavSurface::_obstacles);
    schema.Field("agentRadius", &NavSurface::_agentRadius).Field("cellSize", &NavSurface::_cellSize);
}

const NavMesh& NavSurface::Mesh() {
    // Later moves of the node or of colliders leave the baked mesh as it is.
    if (_mesh) return *_mesh;

    const Vector2 center(GetNode().Position().x, GetNode().Position().z);
    return _mesh.emplace(NavMesh::Settings{center - _size / 2.0f, center + _size / 2.0f, _agentRadius, _cellSize},
                         ObstaclesIn(*GetNode().GetScene(), _obstacles));
}

}  // namespace Engine
