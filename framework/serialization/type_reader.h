#pragma once

#include <cstring>
#include <string>

#include "base/date_time.h"
#include "base/guid.h"
#include "framework/serialization/stream.h"
#include "framework/serialization/wire_format.h"

namespace Velmor {

/// Reads primitives from bytes that it doesn't own and doesn't trust.
///
/// Running out of input raises `EndOfStreamError`. No allocation is sized by a length before it has been checked.
class BinaryTypeReader {
public:
    explicit BinaryTypeReader(ByteSpan input) : _next(input.data()), _end(input.data() + input.size()) {}

    std::uint8_t ReadByte() { return Take<std::uint8_t>(); }
    std::int8_t ReadSByte() { return Take<std::int8_t>(); }
    bool ReadBool() { return ReadByte() != 0; }
    std::int16_t ReadShort() { return Take<std::int16_t>(); }
    std::uint16_t ReadUShort() { return Take<std::uint16_t>(); }
    /// The compact int.
    int ReadInt() {
        const std::uint8_t width = ReadByte();
        if (width == WireFormat::OneByte) return ReadByte();
        if (width == WireFormat::TwoBytes) return ReadShort();
        if (width == WireFormat::FourBytes) return Take<std::int32_t>();
        ThrowUnknownWidth(width);
    }
    std::uint32_t ReadUint() { return Take<std::uint32_t>(); }
    std::int64_t ReadLong() { return Take<std::int64_t>(); }
    std::uint64_t ReadULong() { return Take<std::uint64_t>(); }
    float ReadFloat() { return Take<float>(); }
    Base::Guid ReadGuid() { return {Take<decltype(Base::Guid::Bytes)>()}; }
    Base::TimeSpan ReadTimeSpan() { return Base::TimeSpan(ReadLong()); }
    /// The UTC instant, with the kind it was written with. Its ticks are not checked.
    Base::DateTime ReadDate();
    /// Always valid UTF-8: what is not becomes U+FFFD.
    std::string ReadString();
    /// Shorter than announced when the input ends early.
    Bytes ReadBytes();

    /// Bytes without a length in front, as a view into the input.
    ByteSpan ReadRaw(std::size_t size) { return {Advance(size), size}; }
    std::size_t Remaining() const { return static_cast<std::size_t>(_end - _next); }

private:
    [[noreturn]] static void ThrowEndOfStream();
    [[noreturn]] static void ThrowUnknownWidth(int width);

    const std::uint8_t* Advance(std::size_t size) {
        if (size > Remaining()) [[unlikely]]
            ThrowEndOfStream();
        _next += size;
        return _next - size;
    }

    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, Advance(sizeof value), sizeof value);
        return value;
    }

    std::size_t ReadStringLength();

    const std::uint8_t* _next;
    const std::uint8_t* _end;
};

/// Not virtual, for the reason given at `ITypeWriter`.
using ITypeReader = BinaryTypeReader;

}  // namespace Velmor
