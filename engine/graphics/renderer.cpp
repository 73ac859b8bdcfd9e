/*
 * Registers the two sorting fields that the sprite and text renderers take over into their
 * schemas.
 */
#include "engine/graphics/renderer.h"

#include "engine/data/schema.h"

namespace Engine {

void Sorted::Describe(Schema<Sorted>& schema) {
    schema.Field("layer", &Sorted::_layer).Field("order", &Sorted::_order);
}

}  // namespace Engine
