#include "engine/data/type_registry.h"

namespace Engine {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Engine
