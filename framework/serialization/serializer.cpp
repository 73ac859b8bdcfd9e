/*
 * Each binary call makes its own writer or reader, so the serializer keeps no state between calls.
 * The convenience overloads pass through a `MemoryStream` and move its bytes out.
 */
#include "framework/serialization/serializer.h"

#include <array>

namespace Velmor {

Bytes ISerializer::Serialize(const ISerializable& serializable) const {
    MemoryStream output;
    Serialize(serializable, output);
    return std::move(output).Content();
}

Bytes ISerializer::ReadToEnd(Stream& input) {
    MemoryStream all;
    std::array<std::uint8_t, 4096> chunk{};
    while (const std::size_t size = input.Read(chunk)) all.Write({chunk.data(), size});
    return std::move(all).Content();
}

void BinarySerializer::Serialize(const ISerializable& serializable, Stream& output) const {
    BinaryTypeWriter writer(output);
    serializable.Serialize(writer);
    // The writer's destructor doesn't drain its buffer, so without this the last values would
    // never reach `output`.
    writer.Flush();
}

void BinarySerializer::Deserialize(ISerializable& serializable, ByteSpan bytes) const {
    BinaryTypeReader reader(bytes);
    serializable.Deserialize(reader);
}

}  // namespace Velmor
