/*
 * Lists an emitter's fields for its schema and counts how many particles are due by a given time.
 */
#include "engine/particles/emitter.h"

#include "base/numeric.h"
#include "engine/data/schema.h"

namespace Engine {

void Emitter::Describe(Schema<Emitter>& schema) {
    schema.Field("sprites", &Emitter::Sprites).Field("colors", &Emitter::Colors).Field("flat", &Emitter::Flat);
    schema.Field("count", &Emitter::Count).Field("duration", &Emitter::Duration).Field("delay", &Emitter::Delay);
    schema.Field("loop", &Emitter::Loop).Field("life", &Emitter::Life);
    schema.Field("offset", &Emitter::Offset).Field("radius", &Emitter::Radius).Field("spread", &Emitter::Spread);
    schema.Field("speed", &Emitter::Speed).Field("gravity", &Emitter::Gravity).Field("drag", &Emitter::Drag);
    schema.Field("size", &Emitter::Size).Field("angle", &Emitter::Angle).Field("spin", &Emitter::Spin);
    schema.Field("scale", &Emitter::Scale).Field("alpha", &Emitter::Alpha);
}

int Emitter::BornBy(float time) const {
    if (time < Delay) return 0;
    if (Duration <= 0) return Count;
    // The 1 lets the first particle out as soon as the delay is over. With a count of 4 over 2
    // seconds, 0.5 seconds in gives 0.25 * 4 + 1 = 2; a loop counts on past 4.
    const int born = Base::Truncate((time - Delay) / Duration * static_cast<float>(Count) + 1);
    return Loop ? born : std::min(born, Count);
}

}  // namespace Engine
