#include "shared/model/battle/geo_helper.h"

#include <cmath>

namespace Shared::Data::GeoHelper {

namespace {

float Square(float value) {
    return value * value;
}

// Not min and max, which would skip a bound that is not a number.
bool IsBetween(float value, float a, float b) {
    return (a <= value && value <= b) || (b <= value && value <= a);
}

}  // namespace

float GetLegth(const Position& pos1, const Position& pos2) {
    return std::sqrt(Square(pos1.X - pos2.X) + Square(pos1.Y - pos2.Y) + Square(pos1.Z - pos2.Z));
}

float GetLegthXZ(const Position& pos1, const Position& pos2) {
    return std::sqrt(Square(pos1.X - pos2.X) + Square(pos1.Z - pos2.Z));
}

bool IsInsideCube(const Position& pos, float x1, float y1, float z1, float x2, float y2, float z2) {
    return IsBetween(pos.X, x1, x2) && IsBetween(pos.Y, y1, y2) && IsBetween(pos.Z, z1, z2);
}

}  // namespace Shared::Data::GeoHelper
