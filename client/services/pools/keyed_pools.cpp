/*
 * Holds non-null pictures by key, as sources or on idle stacks, until both maps are cleared
 * together.
 */
#include "client/services/pools/keyed_pools.h"

namespace Code::Services {

void MaterialByPathPool::SetSourceObject(const std::string& key, const Engine::Sprite& material) {
    if (!material) return Base::Log::Error("[MaterialByPathPool] Trying to register NULL material! Key {}", key);
    _sources.Set(key, material);
}

void MaterialByPathPool::Push(const std::string& key, const Engine::Sprite& material) {
    if (!material) return;
    Base::Log::Error("Push: {}, KEY: {}", material.Name(), key);
    // A picture pushed twice under one key is held twice.
    _idle[key].Push(material);
}

void MaterialByPathPool::Clear() {
    _idle.Clear();
    _sources.Clear();
}

}  // namespace Code::Services
