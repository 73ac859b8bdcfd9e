#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Velmor {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// `length` bytes of `data` from `offset`. Raises `ArgumentOutOfRangeError` unless all of them are there.
ByteSpan Slice(ByteSpan data, int offset, int length);

/// A sequence of bytes that is appended to or consumed.
class Stream {
public:
    virtual ~Stream() = default;

    virtual void Write(ByteSpan data) = 0;
    /// Returns how many bytes were read; 0 at the end.
    virtual std::size_t Read(std::span<std::uint8_t> destination) = 0;
    virtual void Flush() {}
};

/// Writes at the end of a growing array and reads from its start.
class MemoryStream final : public Stream {
public:
    explicit MemoryStream(Bytes content = {}) : _content(std::move(content)) {}

    void Write(ByteSpan data) override;
    std::size_t Read(std::span<std::uint8_t> destination) override;

    const Bytes& Content() const& { return _content; }
    Bytes Content() && { return std::move(_content); }

private:
    Bytes _content;
    std::size_t _readIndex = 0;
};

}  // namespace Velmor
