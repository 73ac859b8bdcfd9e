#pragma once

#include "framework/serialization/stream.h"

namespace Velmor {

/// The flags of one send.
struct DeliveryOptions {
    bool IsReliable = false;
    bool IsOrdered = false;

    bool operator==(const DeliveryOptions&) const = default;
};

/// A slice of a buffer that somebody else owns. A span carries the buffer, offset and length in one.
struct Payload : ByteSpan {
    Payload() = default;
    Payload(ByteSpan bytes) : ByteSpan(bytes) {}
    Payload(const Bytes& bytes) : ByteSpan(bytes) {}
    Payload(ByteSpan buffer, int offset, int length) : ByteSpan(Slice(buffer, offset, length)) {}

    bool Any() const { return !empty(); }
};

}  // namespace Velmor
