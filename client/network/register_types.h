#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Code::Network {

/// Adds the network client's components.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Code::Network
