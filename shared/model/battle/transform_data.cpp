/*
 * Finds the captain's position and serialises a character's figures as its index, a one-byte count
 * and that many pairs of type and transform.
 */
#include "shared/model/battle/transform_data.h"

#include <limits>

namespace Shared::Data {

const Position* CaptainPosition(const TransformMap& transforms) {
    const ZararoTransformData* captain = transforms.Find(ZararoType::Captain);
    // Points into the map, so it must not outlive the map or that entry.
    return captain && captain->Position ? &*captain->Position : nullptr;
}

void TransformData::Serialize(Velmor::ITypeWriter& writer) const {
    // Checked before anything is written, so a failure leaves no partial record.
    if (RidiverTransforms.size() > std::numeric_limits<std::uint8_t>::max()) {
        throw Base::ArgumentOutOfRangeError("A character can not have more than 255 transforms");
    }
    const Velmor::FieldWriter field{writer};
    field(CharacterIndex, static_cast<std::uint8_t>(RidiverTransforms.size()));
    for (const auto& [type, transform] : RidiverTransforms) field(type, transform);
}

void TransformData::Deserialize(Velmor::ITypeReader& reader) {
    CharacterIndex = reader.ReadInt();
    RidiverTransforms.Clear();
    for (int left = reader.ReadByte(); left > 0; --left) {
        // Read in its own statement because the evaluation order of arguments is unspecified, and
        // the type comes first on the wire.
        const auto type = Velmor::Read<ZararoType>(reader);
        RidiverTransforms.Add(type, Velmor::Read<ZararoTransformData>(reader));
    }
}

}  // namespace Shared::Data
