/*
 * Checks how streams borrow arrays, grow and give them back. CountingPool notes the lengths rented
 * and returned, so that the first test can compare both lists at the end. VelmorStreamPool chooses
 * the size of a new stream from the lengths sent before under the same type.
 */
#include "framework/pooling/stream_pool.h"

#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;

/// Hands out exactly what is asked for.
struct CountingPool final : IArrayPool {
    Bytes Rent(int length) override { return Bytes(Rented.emplace_back(length)); }
    void Return(Bytes array) override { Returned.push_back(static_cast<int>(array.size())); }

    std::vector<int> Rented;
    std::vector<int> Returned;
};

TEST(PooledMemoryStreamTest, GrowsWithItsContentAndGivesEachArrayBackOnce) {
    CountingPool pool;
    {
        PooledMemoryStream stream(pool, 64);
        // The new array has the larger of 2 * 64 and 64 + 100 bytes, so 164. The next 65 bytes do
        // not fit either, and 2 * 164 = 328 is rented.
        stream.Write(Bytes(100, 1));
        stream.Write(Bytes(65, 2));
        EXPECT_EQ(Hex(Slice(stream.GetBuffer(), 0, stream.Length())), Hex(FromHex("01*100 02*65")));

        // The array ends at 328. SetPosition accepts both values, and it is Write that refuses
        // them.
        for (const int outside : {-1, 329}) {
            stream.SetPosition(outside);
            EXPECT_THROW(stream.Write(Bytes(1)), Base::ArgumentError);
        }
        stream.SetPosition(0);
        stream.Close();
        stream.Close();
        EXPECT_THROW(stream.Write(Bytes(1)), Base::InvalidOperationError);
    }
    {
        // The destructor gives the array back when Close was never called.
        const PooledMemoryStream neverClosed(pool, 8);
    }

    EXPECT_EQ(pool.Rented, (std::vector{64, 164, 328, 8}));
    EXPECT_EQ(pool.Returned, pool.Rented);
}

TEST(StreamPoolTest, SizesFollowTheLongestMessageOfEachType) {
    struct Sent {};
    struct NeverSent {};
    const VelmorStreamPool pool(64);

    // The size is one and a half times the longest length so far, taken up to a multiple of 16 and
    // at least 16: 11 gives 16.5 and so 32. The second 10 leaves 160 as it was.
    const std::pair<int, int> cases[] = {{0, 16}, {10, 16}, {11, 32}, {100, 160}, {10, 160}, {300, 464}};
    for (const auto& [length, nextSize] : cases) {
        PooledMemoryStream stream = pool.Rent(typeid(Sent));
        stream.Write(Bytes(length));
        pool.Return(stream, typeid(Sent));
        EXPECT_EQ(pool.GetBufferSize(typeid(Sent)), nextSize) << length;
    }
    // A new pool knows the size as well, so the lengths are shared between pools. The 8 given here
    // counts only for types not sent before.
    EXPECT_GE(VelmorStreamPool(8).Rent(typeid(Sent)).GetBuffer().size(), 464U);
    EXPECT_EQ(pool.GetBufferSize(typeid(NeverSent)), 64);
}

TEST(ArrayPoolTest, LendsAReturnedArrayAgainAsItWas) {
    ArrayPool pool;
    Bytes array = pool.Rent(3000);
    array.at(2999) = 42;
    pool.Return(std::move(array));

    // The 42 is still there, so whoever rents an array cannot count on zeros in it.
    EXPECT_EQ(pool.Rent(3000).at(2999), 42);
    EXPECT_GE(pool.Rent(1'000'000).size(), 1'000'000U);
}

}  // namespace
}  // namespace Velmor
