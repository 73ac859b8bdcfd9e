#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Code::Services {

/// Adds the services' components.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Code::Services
