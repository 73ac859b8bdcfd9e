/*
 * Checks that decompressing gives back what was compressed, also for several packed pieces in a
 * row, and that damaged, oversized or foreign input raises a FormatError.
 */
#include "framework/compression/compress_helper.h"

#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;
using namespace CompressHelper;

TEST(CompressHelperTest, GivesBackWhatWasCompressedAndRefusesAnythingElse) {
    const Bytes content(100'000, 7);
    const Bytes packed = Compress(content);
    // The gzip signature 1f 8b, then 08 for deflate.
    EXPECT_EQ(Hex(Slice(packed, 0, 3)), "1f 8b 08");
    EXPECT_EQ(Decompress(packed), content);
    EXPECT_EQ(Decompress(Compress({})), Bytes());

    EXPECT_THROW(Decompress(content), Base::FormatError);
    // The missing byte belongs to the gzip trailer, so the stream is refused although its content
    // is all there.
    EXPECT_THROW(Decompress(ByteSpan(packed).first(packed.size() - 1)), Base::FormatError);
    EXPECT_THROW(Decompress(packed, content.size() - 1), Base::FormatError);
}

TEST(CompressHelperTest, GivesBackEveryMemberOfAStreamAndRefusesWhatFollowsThatIsNot) {
    const Bytes first{1, 2, 3};
    const Bytes second(40'000, 9);
    Bytes joined = Compress(first);
    const Bytes tail = Compress(second);
    joined.insert(joined.end(), tail.begin(), tail.end());

    Bytes expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(Decompress(joined), expected);
    // The limit holds for all members together: 3 + 40,000 bytes against 40,002.
    EXPECT_THROW(Decompress(joined, expected.size() - 1), Base::FormatError);

    // A header that breaks off after one or two bytes counts as garbage too, and so does a single
    // zero.
    for (const Bytes& garbage : {Bytes{0}, Bytes{0x1f}, Bytes{0x1f, 0x8b}, Bytes{'x', 'y', 'z'}}) {
        Bytes spoiled = joined;
        spoiled.insert(spoiled.end(), garbage.begin(), garbage.end());
        EXPECT_THROW(Decompress(spoiled), Base::FormatError) << Hex(garbage);
    }
}

}  // namespace
}  // namespace Velmor
