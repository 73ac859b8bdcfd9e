#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/errors.h"
#include "framework/serialization/type_reader.h"

/// What positions and rotations have in common.
namespace Shared::Data::PackedBody {

/// Reads a byte array without copying it and gives its first `size` bytes; a shorter one is an error.
inline Velmor::ByteSpan Read(Velmor::ITypeReader& reader, int size) {
    const int length = reader.ReadInt();
    if (length < 0) throw Base::ArgumentOutOfRangeError("A byte array's length is negative");
    return Velmor::Slice(reader.ReadRaw(std::min(static_cast<std::size_t>(length), reader.Remaining())), 0, size);
}

inline bool AreClose(float a, float b) {
    return static_cast<double>(std::abs(a - b)) < 0.001;
}

}  // namespace Shared::Data::PackedBody
