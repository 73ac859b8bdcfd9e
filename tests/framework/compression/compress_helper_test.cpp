#include "framework/compression/compress_helper.h"

#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;
using namespace CompressHelper;

TEST(CompressHelperTest, GivesBackWhatWasCompressedAndRefusesAnythingElse) {
    const Bytes content(100'000, 7);
    const Bytes packed = Compress(content);
    EXPECT_EQ(Hex(Slice(packed, 0, 3)), "1f 8b 08");
    EXPECT_EQ(Decompress(packed), content);
    EXPECT_EQ(Decompress(Compress({})), Bytes());

    EXPECT_THROW(Decompress(content), Base::FormatError);
    EXPECT_THROW(Decompress(ByteSpan(packed).first(packed.size() - 1)), Base::FormatError);
    EXPECT_THROW(Decompress(packed, content.size() - 1), Base::FormatError);
}

}  // namespace
}  // namespace Velmor
