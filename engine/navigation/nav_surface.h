#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;

/// The solid colliders that stand in the scene now, but for those of walkers.
std::vector<Shape> ObstaclesIn(const Scene& scene, LayerMask layers = {});

/// The ground that a scene's agents walk on: a rectangle around its node, less the solid colliders that stand in the
/// scene when it has loaded.
class NavSurface final : public Component {
public:
    static void Describe(Schema<NavSurface>& schema);

    const NavMesh& Mesh();

private:
    void OnSceneReady() override { Mesh(); }

    Vector2 _size{100};
    float _agentRadius = NavMesh::Settings().AgentRadius;
    float _cellSize = NavMesh::Settings().CellSize;
    LayerMask _obstacles;

    std::optional<NavMesh> _mesh;
};

}  // namespace Engine
