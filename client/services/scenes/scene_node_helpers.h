#pragma once

#include <string>

#include <fmt/core.h>

#include "base/type_name.h"
#include "engine/scene/node.h"

namespace Code::Services {

namespace SceneNodeNames {
inline constexpr const char* DepsName = "DependenciesManager";
inline constexpr const char* PanelControllerName = "PanelController";
}  // namespace SceneNodeNames

namespace SceneNodeHelpers {

/// The first active node of that name in any scene. Raises `MissingValueError`.
Engine::Node& GetNode(const Engine::World& world, const std::string& name);

/// Raises `MissingValueError` when there is no such node, or it has no `T`.
template <class T>
T& GetComponent(const Engine::World& world, const std::string& name) {
    if (T* component = GetNode(world, name).GetComponent<T>()) return *component;
    throw Base::MissingValueError(fmt::format("No {} component on game object", Base::TypeName<T>()));
}

}  // namespace SceneNodeHelpers
}  // namespace Code::Services
