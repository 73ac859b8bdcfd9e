#pragma once

#include "shared/model/battle/position.h"

namespace Shared::Data::GeoHelper {

float GetLegth(const Position& pos1, const Position& pos2);
/// The distance along the ground.
float GetLegthXZ(const Position& pos1, const Position& pos2);
/// The corners may come in any order, and the faces count as inside.
bool IsInsideCube(const Position& pos, float x1, float y1, float z1, float x2, float y2, float z2);

}  // namespace Shared::Data::GeoHelper
