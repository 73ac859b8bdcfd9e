#pragma once

#include "engine/graphics/sprite_renderer.h"

namespace Code::Meta {

/// Shows how far a stay on a portal or a plot has come: nothing of the ring at 0, all of it at 1.
inline void ShowCharge(Engine::SpriteRenderer& ring, float fraction) {
    ring.SetArc(360 - 360 * Engine::Clamp01(fraction));
}

}  // namespace Code::Meta
