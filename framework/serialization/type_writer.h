#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/guid.h"
#include "framework/serialization/stream.h"
#include "framework/serialization/wire_format.h"

namespace Velmor {

/// Writes primitives in their wire forms. Small values gather in a buffer of its own and reach the stream by `Flush`.
class BinaryTypeWriter {
public:
    explicit BinaryTypeWriter(Stream& output) : _output(output) {}
    BinaryTypeWriter(const BinaryTypeWriter&) = delete;
    BinaryTypeWriter& operator=(const BinaryTypeWriter&) = delete;

    /// The compact int: a width code, then one, two or four bytes.
    void Write(int value) {
        std::uint8_t* const place = Reserve(1 + sizeof value);
        const bool fitsByte = value == static_cast<std::uint8_t>(value);
        const bool fitsShort = value == static_cast<std::int16_t>(value);
        place[0] = fitsByte ? WireFormat::OneByte : fitsShort ? WireFormat::TwoBytes : WireFormat::FourBytes;
        // The low bytes come first, so one copy serves every width; the next value overwrites the rest.
        std::memcpy(place + 1, &value, sizeof value);
        _next = place + (fitsByte ? 2 : fitsShort ? 3 : 5);
    }
    void Write(std::uint8_t value) { Put(value); }
    void Write(std::int8_t value) { Put(value); }
    void Write(bool value) { Put(value); }
    void Write(std::int16_t value) { Put(value); }
    void Write(std::uint16_t value) { Put(value); }
    void Write(std::uint32_t value) { Put(value); }
    void Write(std::int64_t value) { Put(value); }
    void Write(float value) { Put(value); }
    void Write(const Base::Guid& value) { Put(value.Bytes); }
    void Write(Base::TimeSpan value) { Put(value.count()); }
    /// Its ticks and its kind. A default date is all zeros.
    void Write(Base::DateTime value);
    void Write(ByteSpan value);
    void Write(const Bytes& value) { Write(ByteSpan(value)); }
    void Write(std::string_view value);
    void Write(const std::string& value) { Write(std::string_view(value)); }
    /// Null is written as the empty string.
    void Write(const char* value) { Write(std::string_view(value ? value : "")); }
    /// No conversions: they would silently change the wire form.
    template <class T>
    void Write(const T&) = delete;

    /// Named apart because it is also the type of `size()`, which belongs in `WriteCount`.
    void WriteULong(std::uint64_t value) { Put(value); }
    /// A collection's size, as a compact int.
    void WriteCount(std::size_t count);
    /// Bytes without a length in front.
    void WriteRaw(ByteSpan data);

    void Flush() {
        Drain();
        _output.Flush();
    }

private:
    static constexpr std::size_t kBufferSize = 512;

    // The cursor moves after the bytes are stored. They could alias it, so the other order reloads it for every value.
    template <class T>
    void Put(const T& value) {
        std::uint8_t* const place = Reserve(sizeof value);
        std::memcpy(place, &value, sizeof value);
        _next = place + sizeof value;
    }

    std::uint8_t* Reserve(std::size_t size) {
        if (_next > _buffer + (kBufferSize - size)) [[unlikely]]
            Drain();
        return _next;
    }

    void Drain() {
        _output.Write({_buffer, _next});
        _next = _buffer;
    }

    Stream& _output;
    std::uint8_t _buffer[kBufferSize];
    std::uint8_t* _next = _buffer;
};

/// There is one wire format, and a virtual call would cost more than the field it writes.
using ITypeWriter = BinaryTypeWriter;

}  // namespace Velmor
