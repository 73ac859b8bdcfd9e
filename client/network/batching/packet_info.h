#pragma once

#include <optional>

#include "framework/messages/delivery.h"
#include "framework/pooling/once_disposable.h"

// Every datagram is a batch: a count byte, then for each message a two-byte length and the message.

namespace Velmor {

/// One batch, received or to be sent. Destroying it releases its bytes.
class IPacketInfo {
public:
    virtual ~IPacketInfo() = default;

    virtual DeliveryOptions Options() const = 0;
    virtual ByteSpan Data() const = 0;
};

/// Where one message lies in a received buffer.
struct OffsetInfo {
    int Offset = 0;
    int Length = 0;

    bool operator==(const OffsetInfo&) const = default;
};

/// Finds a batch's messages one at a time, so that those before a fault are still handled.
class BatchReader {
public:
    /// The batch runs from `offset` to the end of `array`.
    BatchReader(ByteSpan array, int offset);

    /// None after the last. Raises `FormatError` for a message that runs past the end.
    std::optional<OffsetInfo> Next();

private:
    ByteSpan _array;
    int _position;
    int _left = 0;
};

/// An outgoing batch, in a pooled buffer. A message comes in two parts, which are sent as one.
class PacketInfo final : public IPacketInfo, public OnceDisposable {
public:
    static constexpr int kMaxMessageCount = 255;
    static constexpr int kMaxMessageLength = 65535;

    /// A message longer than `maxPacketSize` has the packet to itself; one longer than `kMaxMessageLength` fails.
    PacketInfo(DeliveryOptions options, Payload first, Payload second, int maxPacketSize);
    ~PacketInfo() override { Dispose(); }

    static BatchReader GetOffsetInfo(ByteSpan array, int offset = 0) { return {array, offset}; }

    /// False when the options differ or there is no room. The new length field doesn't count against the limit, so a
    /// packet can end two bytes above it.
    bool TryAppend(DeliveryOptions options, Payload first, Payload second);

    DeliveryOptions Options() const override { return _options; }
    ByteSpan Data() const override { return Slice(_buffer, 0, _length); }

private:
    void Append(Payload first, Payload second);
    void DisposeImpl() override;

    const DeliveryOptions _options;
    const int _maxPacketSize;
    Bytes _buffer;
    int _length = 0;
};

}  // namespace Velmor
