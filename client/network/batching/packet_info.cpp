/*
 * Builds outgoing batches in rented buffers and finds the messages in received ones without
 * copying them. `PacketInfo` updates the count in byte 0 and its own `_length` with each message,
 * so its data is a complete batch after every append.
 */
#include "client/network/batching/packet_info.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/errors.h"
#include "framework/pooling/array_pool.h"

namespace Velmor {
namespace {

constexpr int kCountSize = 1;
constexpr int kLengthSize = 2;

int MessageLength(Payload first, Payload second) {
    const std::size_t length = first.size() + second.size();
    if (length > PacketInfo::kMaxMessageLength) {
        throw Base::ArgumentOutOfRangeError(fmt::format("A message of {} bytes doesn't fit a batch", length));
    }
    return static_cast<int>(length);
}

}  // namespace

BatchReader::BatchReader(ByteSpan array, int offset) : _array(array), _position(offset) {
    if (array.empty()) return;
    _left = Slice(array, offset, kCountSize)[0];
    _position += kCountSize;
}

std::optional<OffsetInfo> BatchReader::Next() {
    if (_left == 0) return std::nullopt;

    const ByteSpan rest = _array.subspan(static_cast<std::size_t>(_position));
    // The low byte comes first: 44 then 1 means 44 + 256 = 300. With under two bytes left the
    // length counts as 0, and the check below still fails, since the length field itself doesn't
    // fit.
    const int length = rest.size() < kLengthSize ? 0 : rest[0] | rest[1] << 8;
    if (kLengthSize + length > std::ssize(rest)) throw Base::FormatError("A message runs past the end of its packet");

    --_left;
    _position += kLengthSize + length;
    // The position is already past the message. With a 5-byte message first in a batch at offset
    // 0, it moves from 1 to 8, and the result is offset 3.
    return OffsetInfo{_position - length, length};
}

// The extra length field in the buffer covers what `TryAppend` lets through. With a limit of 1200
// and 1000 bytes used, a 200-byte message is accepted and ends at 1202.
PacketInfo::PacketInfo(DeliveryOptions options, Payload first, Payload second, int maxPacketSize)
    : _options(options),
      _maxPacketSize(maxPacketSize),
      _buffer(
          ArrayPool::Shared().Rent(std::max(maxPacketSize, kCountSize + MessageLength(first, second)) + kLengthSize)),
      _length(kCountSize) {
    _buffer[0] = 0;
    Append(first, second);
}

bool PacketInfo::TryAppend(DeliveryOptions options, Payload first, Payload second) {
    if (IsDisposed() || options != _options) return false;
    // The count is a single byte, so a 256th message would wrap it to 0.
    if (_buffer[0] == kMaxMessageCount || _length + MessageLength(first, second) > _maxPacketSize) return false;
    Append(first, second);
    return true;
}

void PacketInfo::Append(Payload first, Payload second) {
    const int length = MessageLength(first, second);
    std::uint8_t* next = _buffer.data() + _length;
    *next++ = static_cast<std::uint8_t>(length);
    *next++ = static_cast<std::uint8_t>(length >> 8);
    // Both parts follow one length field, so the reader finds a single message.
    for (const Payload part : {first, second}) next = std::copy_n(part.data(), part.size(), next);
    _length += kLengthSize + length;
    ++_buffer[0];
}

void PacketInfo::DisposeImpl() {
    _length = 0;
    ArrayPool::Shared().Return(std::move(_buffer));
}

}  // namespace Velmor
