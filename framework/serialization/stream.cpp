/*
 * Provides checked views into byte spans and a stream held in memory, whose writes append while
 * reads advance a separate index.
 */
#include "framework/serialization/stream.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/errors.h"

namespace Velmor {

ByteSpan Slice(ByteSpan data, int offset, int length) {
    // The sum is taken in 64 bits: offset 2147483647 with length 1 would overflow an `int` and
    // could slip past the check.
    if (offset < 0 || length < 0 || std::int64_t{offset} + length > std::ssize(data)) {
        throw Base::ArgumentOutOfRangeError(
            fmt::format("Offset {} and length {} lie outside {} bytes", offset, length, data.size()));
    }
    return data.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

void MemoryStream::Write(ByteSpan data) {
    _content.insert(_content.end(), data.begin(), data.end());
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> destination) {
    // Reading leaves the bytes in place, so `Content` still returns them.
    const ByteSpan unread = ByteSpan(_content).subspan(_readIndex);
    const std::size_t count = std::min(destination.size(), unread.size());
    std::ranges::copy(unread.first(count), destination.begin());
    _readIndex += count;
    return count;
}

}  // namespace Velmor
