#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/container/injected.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"
#include "engine/math/math.h"

namespace Engine {

/// One kind of particle in an effect. A `Vector2` is a range that each particle draws its own value from, and a curve
/// runs over 0..1 of a particle's life.
struct Emitter {
    static void Describe(Schema<Emitter>& schema);

    /// How many have been born this long after the effect began.
    int BornBy(float time) const;
    bool IsSpentBy(float time) const { return !Loop && time >= Delay + Duration; }

    std::vector<Sprite> Sprites;
    std::vector<Color> Colors;
    /// Lying on the ground, not standing up.
    bool Flat = false;

    int Count = 1;
    /// The seconds over which `Count` are born; 0 for a burst.
    float Duration = 0;
    float Delay = 0;
    bool Loop = false;
    Vector2 Life{1};

    Vector3 Offset{0};
    /// How far from `Offset` it starts, in the direction that it flies.
    Vector2 Radius{0};
    /// Degrees from straight up.
    Vector2 Spread{0, 180};
    Vector2 Speed{0};
    float Gravity = 0;
    /// The rate at which it loses speed, per second.
    float Drag = 0;

    Vector2 Size{1};
    Vector2 Angle{0};
    Vector2 Spin{0};
    Curve Scale{1};
    Curve Alpha{1};
};

}  // namespace Engine
