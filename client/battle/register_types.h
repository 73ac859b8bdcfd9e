#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Code::Battle {

/// Adds the battle's components.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Code::Battle
