#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/serialization/entity.h"

namespace Shared::Data {

/// A point of the world, `Y` up. It travels in seven bytes: hundredths, truncated, clamped to 1310.71 either way.
///
/// Not every hundredth is exact in a float, so a position that is read and written again can lose 0.01.
struct Position final : Velmor::EntityBase {
    float X = 0;
    float Y = 0;
    float Z = 0;

    Position() = default;
    Position(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}

    bool IsZero() const { return Equals(Position()); }
    /// Closer than 0.001 on every axis.
    bool Equals(const std::optional<Position>& other) const;
    /// 0 for an equal position and -1 for anything else: not an order.
    int CompareTo(const Velmor::ISerializable* other) const;
    std::string ToString() const;

private:
    void SerializeBody(Velmor::ITypeWriter& writer) const override;
    void DeserializeBody(Velmor::ITypeReader& reader) override;
};

namespace PositionLimits {
inline constexpr std::int16_t RobotPositionMinimumX = -1000;
inline constexpr std::int16_t RobotPositionMinimumY = -1000;
inline constexpr std::int16_t RobotPositionMinimumZ = -1000;
inline constexpr std::int16_t RobotPositionMaximumX = 1000;
inline constexpr std::int16_t RobotPositionMaximumY = 1000;
inline constexpr std::int16_t RobotPositionMaximumZ = 1000;
}  // namespace PositionLimits

}  // namespace Shared::Data
