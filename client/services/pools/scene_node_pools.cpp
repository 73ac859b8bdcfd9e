/*
 * Lends copies of one source node, reusing idle ones before making more, and hides those that come
 * back.
 */
#include "client/services/pools/scene_node_pools.h"

namespace Code::Services {

SingleSceneNodePool::Handle SingleSceneNodePool::Get(Engine::Node* parent, bool setActiveSceneNode) {
    // Comes before the idle stack, so without a source idle nodes aren't handed out either.
    if (!_source) {
        Base::Log::Error("[SingleSceneNodePool] No source object!");
        return nullptr;
    }
    // `parent` matters to a new copy alone; a reused node keeps the parent it has.
    const Handle node = _idle.IsEmpty() ? Pooling::Copy(*_source, parent ? parent : _source->Parent()) : _idle.Pop();
    if (!node) {
        Base::Log::Error("[SingleSceneNodePool] Result is null! source: {}", _source->Name());
    } else if (setActiveSceneNode) {
        node->SetActive(true);
    }
    return node;
}

void SingleSceneNodePool::Push(Handle node) {
    if (!node) return;
    _idle.Push(node);
    node->SetActive(false);
}

void SingleSceneNodePool::Clear() {
    for (const Handle& node : _idle.TakeAll()) {
        if (node) node->Destroy();
    }
}

}  // namespace Code::Services
