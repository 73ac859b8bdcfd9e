/*
 * Maps class names to component types and refuses two types under one name.
 */
#include "engine/data/type_registry.h"

namespace Engine {

void TypeRegistry::Add(const ComponentType& type) {
    // emplace keeps an existing entry, so adding the same type twice passes.
    if (_types.emplace(type.Name, &type).first->second != &type) {
        throw Base::DuplicateKeyError("Two component classes are named " + std::string(type.Name));
    }
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : found->second;
}

}  // namespace Engine
