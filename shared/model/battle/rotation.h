#pragma once

#include <optional>
#include <string>

#include "framework/serialization/entity.h"

namespace Shared::Data {

/// A unit quaternion. It travels in four bytes: which component is the largest, and ten bits for each of the others.
/// Writing one that is far from unit length fails.
struct Rotation final : Velmor::EntityBase {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    Rotation() = default;
    Rotation(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    static float Clamp01(float value);
    /// Closer than 0.001 in every component.
    bool Equals(const std::optional<Rotation>& other) const;
    /// 0 for an equal rotation and -1 for anything else: not an order.
    int CompareTo(const Velmor::ISerializable* other) const;
    std::string ToString() const;

private:
    void SerializeBody(Velmor::ITypeWriter& writer) const override;
    void DeserializeBody(Velmor::ITypeReader& reader) override;
};

struct LookAt {
    float X = 0;
    float Y = 0;

    std::string ToString() const;
};

}  // namespace Shared::Data
