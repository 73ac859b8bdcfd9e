#pragma once

#include <typeinfo>

#include "framework/pooling/array_pool.h"
#include "framework/pooling/once_disposable.h"

namespace Velmor {

/// A write-only stream into a rented array, which goes back when the stream is closed or destroyed.
class PooledMemoryStream final : public Stream, private OnceDisposable {
public:
    PooledMemoryStream(IArrayPool& arrayPool, int baseLength);
    ~PooledMemoryStream() override { Close(); }

    /// Fails after `Close`, and while the position lies outside the buffer.
    void Write(ByteSpan data) override;
    void Close() { Dispose(); }

    int Length() const { return _writeIndex; }
    int Position() const { return _writeIndex; }
    /// Bytes that are skipped keep whatever the array held.
    void SetPosition(int position) { _writeIndex = position; }

    /// The whole array, of which the first `Length` bytes have been written.
    ByteSpan GetBuffer() const { return _buffer; }

    static constexpr bool CanRead() { return false; }
    static constexpr bool CanSeek() { return false; }
    static constexpr bool CanWrite() { return true; }

    // These raise `NotImplementedError`.
    std::size_t Read(std::span<std::uint8_t> destination) override;
    void Seek(int offset);
    void SetLength(int length);

private:
    void DisposeImpl() override { _arrayPool.Return(std::move(_buffer)); }
    void ExpandBuffer(std::size_t appendingCount);

    IArrayPool& _arrayPool;
    Bytes _buffer;
    int _writeIndex = 0;
};

/// Hands out streams that start with room for the longest message of their type so far. Safe from any thread.
/// What it learns is shared by the whole process.
class VelmorStreamPool {
public:
    explicit VelmorStreamPool(int basePacketBufferSize) : _basePacketBufferSize(basePacketBufferSize) {}

    PooledMemoryStream Rent(const std::type_info& messageType) const;
    /// Only takes note of the length: the stream's destructor releases its array.
    void Return(const PooledMemoryStream& stream, const std::type_info& messageType) const;

    /// What `Rent` asks the array pool for.
    int GetBufferSize(const std::type_info& messageType) const;

private:
    int _basePacketBufferSize;
};

}  // namespace Velmor
