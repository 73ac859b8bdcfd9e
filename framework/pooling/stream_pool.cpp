#include "framework/pooling/stream_pool.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>

#include "base/errors.h"

namespace Velmor {
namespace {

constexpr std::size_t kMaxLength = std::numeric_limits<int>::max();

/// The buffer size of each message type. Sizes only grow, so once they have settled nobody takes the writer's lock.
class BufferStatistics {
public:
    static BufferStatistics& Shared() {
        // Never destroyed: the thread pool may still be sending while the process exits.
        static auto& statistics = *new BufferStatistics;
        return statistics;
    }

    std::optional<int> Find(const std::type_info& type) const {
        const std::shared_lock lock(_mutex);
        const auto found = _sizes.find(&type);
        return found == _sizes.end() ? std::nullopt : std::optional(found->second);
    }

    void Raise(const std::type_info& type, int size) {
        if (Find(type) >= size) return;
        const std::scoped_lock lock(_mutex);
        int& known = _sizes[&type];
        known = std::max(known, size);
    }

private:
    mutable std::shared_mutex _mutex;
    // By address, since hashing a `type_index` walks the type's whole name.
    std::unordered_map<const std::type_info*, int> _sizes;
};

}  // namespace

PooledMemoryStream::PooledMemoryStream(IArrayPool& arrayPool, int baseLength)
    : _arrayPool(arrayPool), _buffer(arrayPool.Rent(baseLength)) {}

void PooledMemoryStream::Write(ByteSpan data) {
    if (IsDisposed()) throw Base::InvalidOperationError("The stream is closed");
    const auto position = static_cast<std::size_t>(_writeIndex);
    if (position > _buffer.size()) throw Base::ArgumentOutOfRangeError("The position lies outside the buffer");

    if (_buffer.size() - position < data.size()) ExpandBuffer(data.size());
    // Not `ranges::copy`, which this standard library does byte by byte from a const source.
    std::copy_n(data.data(), data.size(), _buffer.data() + _writeIndex);
    _writeIndex += static_cast<int>(data.size());
}

void PooledMemoryStream::ExpandBuffer(std::size_t appendingCount) {
    const std::size_t capacity = _buffer.size() + std::max(_buffer.size(), appendingCount);
    if (capacity > kMaxLength) throw Base::ArgumentOutOfRangeError("The stream is too long");

    Bytes larger = _arrayPool.Rent(static_cast<int>(capacity));
    std::copy_n(_buffer.begin(), _writeIndex, larger.begin());
    _arrayPool.Return(std::exchange(_buffer, std::move(larger)));
}

std::size_t PooledMemoryStream::Read(std::span<std::uint8_t> /*destination*/) {
    throw Base::NotImplementedError();
}

void PooledMemoryStream::Seek(int /*offset*/) {
    throw Base::NotImplementedError();
}

void PooledMemoryStream::SetLength(int /*length*/) {
    throw Base::NotImplementedError();
}

PooledMemoryStream VelmorStreamPool::Rent(const std::type_info& messageType) const {
    return {ArrayPool::Shared(), GetBufferSize(messageType)};
}

void VelmorStreamPool::Return(const PooledMemoryStream& stream, const std::type_info& messageType) const {
    // Half as much again, up to the next multiple of 16.
    const std::int64_t size = 16 * (std::int64_t{stream.Length()} * 3 / 32 + 1);
    BufferStatistics::Shared().Raise(messageType, static_cast<int>(std::min<std::int64_t>(size, kMaxLength)));
}

int VelmorStreamPool::GetBufferSize(const std::type_info& messageType) const {
    return BufferStatistics::Shared().Find(messageType).value_or(_basePacketBufferSize);
}

}  // namespace Velmor
