#include "framework/serialization/entity.h"

namespace Velmor {

void EntityBase::Serialize(ITypeWriter& writer) const {
    writer.Write(Id);
    SerializeBody(writer);
}

void EntityBase::Deserialize(ITypeReader& reader) {
    Id = reader.ReadInt();
    DeserializeBody(reader);
}

}  // namespace Velmor
