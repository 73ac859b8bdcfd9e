#pragma once

#include <cstdint>
#include <optional>

#include "base/ordered_map.h"
#include "shared/model/battle/position.h"

namespace Shared::Data {

/// The figures that a character is made of.
enum class ZararoType : std::uint8_t { Captain = 0 };

/// Where one figure stands and which way it faces.
struct ZararoTransformData final : Velmor::Record<ZararoTransformData> {
    std::optional<Data::Position> Position;
    /// Whole degrees about the vertical axis.
    int RotationYEuler = 0;

    ZararoTransformData() = default;
    ZararoTransformData(std::optional<Data::Position> position, int rotationYEuler)
        : Position(std::move(position)), RotationYEuler(rotationYEuler) {}

    static void Fields(auto& self, auto& field) { field(self.Position, self.RotationYEuler); }
};

using TransformMap = Base::OrderedMap<ZararoType, ZararoTransformData>;

/// Null when there is no captain, or it has no position.
const Position* CaptainPosition(const TransformMap& transforms);

/// A character's figures. A value: a thread that sends one works on its own copy, so there is nothing to lock.
struct TransformData : Velmor::ISerializable {
    int CharacterIndex = 0;
    /// Writing fails above 255 entries.
    TransformMap RidiverTransforms;

    TransformData() = default;
    explicit TransformData(int characterIndex, TransformMap transforms = {})
        : CharacterIndex(characterIndex), RidiverTransforms(std::move(transforms)) {}

    void Serialize(Velmor::ITypeWriter& writer) const override;
    void Deserialize(Velmor::ITypeReader& reader) override;
};

}  // namespace Shared::Data
