#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Code::Meta {

/// Adds the components of the farm and the main menu.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Code::Meta
