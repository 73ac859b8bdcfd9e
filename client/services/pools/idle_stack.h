#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/world.h"

/// What the pools have in common. A pool is a plain object of its owner; its idle instances end with their scene.
namespace Code::Services::Pooling {

/// Idle instances, the last one in first out.
template <class Handle>
class IdleStack {
public:
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    void Push(Handle item) { _items.push_back(std::move(item)); }
    Handle Pop() {
        Handle item = std::move(_items.back());
        _items.pop_back();
        return item;
    }
    std::vector<Handle> TakeAll() { return std::exchange(_items, {}); }

private:
    std::vector<Handle> _items;
};

/// A copy of a node or a component, with its children.
template <class T>
Engine::Ref<T> Copy(const T& source, Engine::Node* parent = nullptr) {
    return source.GetWorld().Instantiate(source, parent);
}

/// For error lines.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return std::string(Base::EnumName(key));
    } else {
        return fmt::format("{}", key);
    }
}

}  // namespace Code::Services::Pooling
