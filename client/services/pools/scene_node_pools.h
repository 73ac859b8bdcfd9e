#pragma once

#include "base/log.h"
#include "client/services/pools/idle_stack.h"

namespace Code::Services {

/// Copies of one node, hidden while they are idle.
class SingleSceneNodePool {
public:
    using Handle = Engine::Ref<Engine::Node>;

    void SetSourceObject(Handle source) { _source = source; }
    /// Of idle instances.
    int Count() const { return _idle.Count(); }

    /// A new copy goes under `parent`, or else beside the source. Empty, with an error line, when there is none to
    /// give.
    Handle Get(Engine::Node* parent = nullptr, bool setActiveSceneNode = true);
    void Push(Handle node);
    /// Destroys the idle instances.
    void Clear();

private:
    Handle _source;
    Pooling::IdleStack<Handle> _idle;
};

/// A `SingleSceneNodePool` for each key.
template <class TKey>
class SceneNodeByKeyPool {
public:
    using Handle = Engine::Ref<Engine::Node>;

    void SetSourceObject(const TKey& key, Handle node) {
        if (node) return _pools[key].SetSourceObject(node);
        Base::Log::Error("[SceneNodeByKeyPool] Trying to register NULL instead SceneNode! Key {}",
                         Pooling::KeyText(key));
    }

    Handle Get(const TKey& key, Engine::Node* parent = nullptr, bool setActiveSceneNode = true) {
        if (SingleSceneNodePool* pool = _pools.Find(key)) return pool->Get(parent, setActiveSceneNode);
        Base::Log::Error("[SceneNodeByKeyPool] Object at '{}' not found!", Pooling::KeyText(key));
        return nullptr;
    }

    void Push(const TKey& key, Handle node) {
        if (SingleSceneNodePool* pool = _pools.Find(key)) return pool->Push(node);
        Base::Log::Error("[SceneNodeByKeyPool] Try to push unregistered object '{}' to '{}'!", node ? node->Name() : "",
                         Pooling::KeyText(key));
    }

    void Clear() {
        for (auto& [key, pool] : _pools) pool.Clear();
        _pools.Clear();
    }

private:
    Base::OrderedMap<TKey, SingleSceneNodePool> _pools;
};

}  // namespace Code::Services
