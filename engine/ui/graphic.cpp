#include "engine/ui/graphic.h"

#include "engine/data/schema.h"

namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Inherit<ColorHolder>().Field("opacity", &Graphic::_opacity).Field("blocksPointer", &Graphic::_blocksPointer);
}

}  // namespace Engine
