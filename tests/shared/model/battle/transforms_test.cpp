/*
 * Pins how positions, rotations and groups of figures are packed into bytes, and what is lost on
 * the way. Positions and rotations are lossy, so their cases give the input, the exact bytes and
 * the value read back. Their bodies have a length in front, which lets a reader skip bytes it
 * doesn't know but not accept too few. The last test covers distances and the box check.
 */
#include "shared/model/battle/geo_helper.h"
#include "shared/model/battle/rotation.h"
#include "tests/shared/model/samples.h"

namespace Shared::Data {
namespace {

using namespace Testing;
using namespace Testing::Samples;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(PositionTest, PacksTruncatedHundredthsAndClampsWhatIsTooFar) {
    // Seven bytes hold x, z and y in that order as 17-bit hundredths, then five bits, the last
    // three being the signs of x, y and z. So 1.5 is stored as 150. The largest magnitude is
    // 131071 hundredths, or 1310.71. NaN and infinities become 0 instead of being clamped, though
    // a negative sign is kept.
    const std::tuple<Position, std::string_view, std::string_view> cases[] = {
        {{1.5f, -2.25f, 3}, "00 4b 00 4b 00 1c 22", "(1.5; -2.25; 3)"},
        {{12.345f, 6.789f, -0.5f}, "02 69 00 0c 80 54 c1", "(12.34; 6.78; -0.5)"},
        {{-0.004f, 0.239f, -0.0f}, "00 00 00 00 00 02 e4", "(-0; 0.23; 0)"},
        {{1310.71f, -1310.71f, 1310.71f}, "ff ff ff ff ff ff e2", "(1310.71; -1310.71; 1310.71)"},
        {{1310.72f, 0, 0}, "ff ff 80 00 00 00 00", "(1310.71; 0; 0)"},
        {{0, 0, -1e30f}, "00 00 7f ff c0 00 01", "(0; 0; -1310.71)"},
        {{kNan, kInfinity, -kInfinity}, "00 00 00 00 00 00 01", "(0; 0; -0)"},
    };
    for (const auto& [position, packed, read] : cases) {
        const std::string hex = fmt::format("01 00 01 07 {}", packed);
        EXPECT_EQ(Hex(Encode(position)), hex);
        EXPECT_EQ(Decode<Position>(hex).ToString(), read);
    }
}

TEST(PositionTest, ALongBodyIsSkippedAndAShortOneRefused) {
    // The body has eight bytes, one more than needed. The extra ff must be skipped, or the
    // rotation after it would not be read as 90.
    const auto figure = Decode<ZararoTransformData>("01, 01 00, 01 08 00 4b 00 4b 00 1c 22 ff, 01 5a");
    EXPECT_TRUE(kPosition.Equals(figure.Position));
    EXPECT_EQ(figure.RotationYEuler, 90);

    // In turn: a length below seven with enough bytes behind it, the right length with a byte
    // missing, and a length far beyond the data.
    for (const char* hex : {"01 00, 01 06 00*9", "01 00, 01 07 00*6", "01 00, 02 ff ff 00*9"}) {
        EXPECT_THROW(Decode<Position>(hex), Base::ArgumentOutOfRangeError) << hex;
    }
    EXPECT_THROW(Decode<Rotation>("01 00, 01 03 00*9"), Base::ArgumentOutOfRangeError);
}

TEST(PositionTest, IsEqualWithinAThousandthAndHasNoOrder) {
    const Position zero;
    const Position near(0.0009f, -0.0009f, 0.0009f);
    // A difference of 0.001 on one axis already counts as unequal.
    const Position apart(0.001f, 0, 0);
    const Rotation other;
    EXPECT_TRUE(near.IsZero());
    EXPECT_FALSE(zero.Equals(std::nullopt));
    EXPECT_EQ(zero.CompareTo(&near), 0);
    EXPECT_EQ(zero.CompareTo(&apart), -1);
    // Both directions give -1, so CompareTo tells equal from unequal but can't be used for
    // sorting.
    EXPECT_EQ(apart.CompareTo(&zero), -1);
    EXPECT_EQ(zero.CompareTo(&other), -1);
}

TEST(RotationTest, PacksTheThreeSmallestComponents) {
    // The last column is the same rotation with its largest component positive.
    const std::tuple<Rotation, std::string_view, Rotation> cases[] = {
        {{0, 0, 0, 1}, "00 02 08 e0", {0, 0, 0, 1}},
        {{0.5f, 0.5f, -0.5f, 0.5f}, "69 5b 92 36", {0.5f, 0.5f, -0.5f, 0.5f}},
        {{0.2f, -0.8f, 0.4f, -0.4f}, "21 7b f3 56", {-0.2f, 0.8f, -0.4f, 0.4f}},
        {{0.2f, 0.4f, 0.8f, -0.4f}, "de 84 0c a9", {0.2f, 0.4f, 0.8f, -0.4f}},
    };
    for (const auto& [rotation, packed, read] : cases) {
        const std::string hex = fmt::format("01 00 01 04 {}", packed);
        EXPECT_EQ(Hex(Encode(rotation)), hex);
        EXPECT_TRUE(Decode<Rotation>(hex).Equals(read)) << Decode<Rotation>(hex).ToString();
    }
    // The squares sum to 0.5, to 1.5 and to NaN, and none of these is a unit quaternion.
    for (const Rotation& bad : {Rotation(0.5f, 0.5f, 0, 0), Rotation(1, 0.5f, 0.5f, 0), Rotation(kNan, 0, 0, 1)}) {
        EXPECT_EQ(ErrorOf([&] { Encode(bad); }), "Please use normalized Quaternion") << bad.ToString();
    }
}

TEST(TransformDataTest, CountsItsFiguresInOneByte) {
    ExpectWire(kTransform, kTransformHex);
    ExpectWire(TransformData(5), "01 05, 00");
    // The bytes after the count are the type, a 00 for the absent position, and the angle 90.
    ExpectWire(TransformData(5, {{ZararoType::Captain, {std::nullopt, 90}}}), "01 05, 01, 00, 00, 01 5a");
    // Both figures have type 00, and a type may occur only once.
    EXPECT_THROW(Decode<TransformData>("01 05, 02, 00 00 01 00, 00 00 01 00"), Base::DuplicateKeyError);

    TransformData crowd;
    // 255 figures fill the one-byte count; the next one must fail instead of wrapping to 0.
    for (int figure = 0; figure < 255; ++figure) crowd.RidiverTransforms.Add(static_cast<ZararoType>(figure), {});
    EXPECT_EQ(Decode<TransformData>(Encode(crowd)).RidiverTransforms.size(), 255);
    crowd.RidiverTransforms.Add(static_cast<ZararoType>(255), {});
    EXPECT_THROW(Encode(crowd), Base::ArgumentOutOfRangeError);
}

TEST(GeoHelperTest, MeasuresAndContains) {
    // The differences are 3, 12 and 4, which gives 13; without the height they are 3 and 4, which
    // gives 5.
    EXPECT_EQ(GeoHelper::GetLegth({1, 1, 1}, {4, 13, 5}), 13);
    EXPECT_EQ(GeoHelper::GetLegthXZ({1, 1, 1}, {4, 13, 5}), 5);

    // The corners are (10, 0, 20) and (-10, 5, -20). Neither has the lower value on every axis, so
    // the check has to order them itself.
    const auto isInside = [](const Position& at) { return GeoHelper::IsInsideCube(at, 10, 0, 20, -10, 5, -20); };
    // A point right on the boundary counts as inside.
    EXPECT_TRUE(isInside({-10, 5, 20}));
    // Each point is out on a single axis, and one with NaN is never inside.
    for (const Position& at : {Position(11, 0, 0), Position(0, 5.01f, 0), Position(0, 0, -21), Position(kNan, 0, 0)}) {
        EXPECT_FALSE(isInside(at)) << at.ToString();
    }
}

}  // namespace
}  // namespace Shared::Data
