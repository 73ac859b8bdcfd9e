#pragma once

#include "base/numeric.h"
#include "engine/math/math.h"

namespace Code::Battle {

/// An angle as the room carries it: 0..359, cut toward zero.
inline int WholeDegrees(float degrees) {
    // Without this, 180 that has been through a quaternion would lose a degree on every hop between clients.
    constexpr float kFloatNoise = 0.001f;
    return Base::Truncate(Engine::WrapAngle(degrees + kFloatNoise));
}

}  // namespace Code::Battle
