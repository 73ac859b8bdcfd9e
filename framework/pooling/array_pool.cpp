/*
 * Keeps returned arrays on one shelf per power-of-two size, each with its own lock, so renting and
 * returning different sizes don't contend.
 */
#include "framework/pooling/array_pool.h"

#include <algorithm>
#include <array>
#include <bit>
#include <mutex>

#include "base/errors.h"

namespace Velmor {
namespace {

constexpr std::size_t kSmallest = 16;
constexpr std::size_t kLargest = std::size_t{1} << 17;
constexpr std::size_t kKeptPerSize = 64;

struct Shelf {
    std::mutex Mutex;
    std::vector<Bytes> Arrays;
};

// The size must be a power of two, since its trailing zeros are the index: 128 is 2 to the 7th and
// takes shelf 7.
Shelf& ShelfOf(std::size_t size) {
    // Never destroyed: the thread pool may still be returning arrays while the process exits.
    static auto& shelves = *new std::array<Shelf, std::countr_zero(kLargest) + 1>;
    return shelves[static_cast<std::size_t>(std::countr_zero(size))];
}

}  // namespace

ArrayPool& ArrayPool::Shared() {
    static auto& pool = *new ArrayPool;
    return pool;
}

Bytes ArrayPool::Rent(int length) {
    if (length < 0) throw Base::ArgumentOutOfRangeError("An array's length can't be negative");
    const auto wanted = static_cast<std::size_t>(length);
    if (wanted > kLargest) return Bytes(wanted);

    // A request for 100 bytes gets 128, and one for 0 gets 16.
    const std::size_t size = std::bit_ceil(std::max(wanted, kSmallest));
    Shelf& shelf = ShelfOf(size);
    const std::scoped_lock lock(shelf.Mutex);
    if (shelf.Arrays.empty()) return Bytes(size);
    Bytes array = std::move(shelf.Arrays.back());
    shelf.Arrays.pop_back();
    return array;
}

void ArrayPool::Return(Bytes array) {
    // Drops the oversized arrays that Rent made to measure, and empty ones, since 0 has no bit
    // set.
    if (array.size() > kLargest || !std::has_single_bit(array.size())) return;
    Shelf& shelf = ShelfOf(array.size());
    const std::scoped_lock lock(shelf.Mutex);
    if (shelf.Arrays.size() < kKeptPerSize) shelf.Arrays.push_back(std::move(array));
}

}  // namespace Velmor
