#include "client/battle/register_types.h"

#include "engine/engine.h"

namespace Code::Battle {

void RegisterTypes(Engine::TypeRegistry& types) {
    (void)types;
}

}  // namespace Code::Battle
