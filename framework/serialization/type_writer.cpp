/*
 * Encodes the values that need a length, a packed form or a way around the buffer. Lengths are
 * checked before anything is written, so an oversized value leaves no partial output.
 */
#include "framework/serialization/type_writer.h"

#include <algorithm>
#include <limits>

#include "base/errors.h"

namespace Velmor {
namespace {

int CheckedCount(std::size_t count) {
    if (count > std::numeric_limits<int>::max()) throw Base::ArgumentOutOfRangeError("Too many items to write");
    return static_cast<int>(count);
}

}  // namespace

void BinaryTypeWriter::Write(Base::DateTime value) {
    // The mask clears the top two bits, also of negative ticks, to make room for the kind.
    const std::uint64_t ticks = static_cast<std::uint64_t>(value.Ticks()) & WireFormat::kDateTicksMask;
    Put(ticks | static_cast<std::uint64_t>(value.Kind()) << WireFormat::kDateKindShift);
}

void BinaryTypeWriter::Write(ByteSpan value) {
    WriteCount(value.size());
    WriteRaw(value);
}

void BinaryTypeWriter::Write(std::string_view value) {
    int rest = CheckedCount(value.size());
    // Seven bits go out at a time, lowest first: 300 becomes 0xac, then 0x02.
    for (; rest > 0x7f; rest >>= 7) Put(static_cast<std::uint8_t>(rest | 0x80));
    Put(static_cast<std::uint8_t>(rest));
    WriteRaw({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

void BinaryTypeWriter::WriteCount(std::size_t count) {
    Write(CheckedCount(count));
}

void BinaryTypeWriter::WriteRaw(ByteSpan data) {
    if (data.size() > kBufferSize) {
        // Buffered bytes must go first to keep the order. `Reserve` can't serve such a block,
        // because its subtraction would wrap.
        Drain();
        _output.Write(data);
        return;
    }
    _next = std::copy_n(data.data(), data.size(), Reserve(data.size()));
}

}  // namespace Velmor
