/*
 * Finds a node by name with a depth-first search from the world's roots, and throws when the
 * search comes back empty.
 */
#include "client/services/scenes/scene_node_helpers.h"

#include "engine/engine.h"

namespace Code::Services::SceneNodeHelpers {
namespace {

Engine::Node* FindActive(const std::vector<Engine::Node*>& nodes, const std::string& name) {
    for (Engine::Node* node : nodes) {
        // An inactive node is skipped with everything below it.
        if (!node->ActiveInHierarchy()) continue;
        if (node->Name() == name) return node;
        // A node's whole subtree is searched before its next sibling, so a deep match there wins
        // over a shallower one later.
        if (Engine::Node* below = FindActive(node->Children(), name)) return below;
    }
    return nullptr;
}

}  // namespace

Engine::Node& GetNode(const Engine::World& world, const std::string& name) {
    if (Engine::Node* node = FindActive(world.Roots(), name)) return *node;
    throw Base::MissingValueError("No " + name + " object on scene");
}

}  // namespace Code::Services::SceneNodeHelpers
