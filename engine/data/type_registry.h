#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/data/schema.h"

namespace Engine {

/// The component classes that data may name, by their names without namespaces.
class TypeRegistry {
public:
    template <class... Components>
    void Add() {
        (Add(TypeOf<Components>()), ...);
    }
    void Add(const ComponentType& type);
    const ComponentType* Find(std::string_view name) const;

    /// For tools that show a scene without knowing the game: other components are left out, not refused.
    void SkipUnknown() { _skipsUnknown = true; }
    bool SkipsUnknown() const { return _skipsUnknown; }

private:
    std::unordered_map<std::string_view, const ComponentType*> _types;
    bool _skipsUnknown = false;
};

/// Adds the engine's own components.
void RegisterTypes(TypeRegistry& types);

}  // namespace Engine
