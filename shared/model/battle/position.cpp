/*
 * Compares positions with a tolerance and converts them to and from a packed number. Writing turns
 * each coordinate into a magnitude and a sign, merges the three and sends the bytes from the
 * highest down; reading reverses those steps with the same axis layout.
 */
#include "shared/model/battle/position.h"

#include <fmt/core.h>

#include "shared/model/battle/packed_body.h"

namespace Shared::Data {
namespace {

// One big-endian number of 56 bits: the magnitudes of X, Z and Y, two zero bits, the signs of X, Y and Z.
constexpr int kPackedSize = 7;
// The largest 17-bit value, 131071, which is where the limit of 1310.71 comes from.
constexpr std::uint32_t kMaxMagnitude = (1 << 17) - 1;

struct Axis {
    int MagnitudeShift;
    int SignBit;
};
// X takes bits 39 to 55, Z 22 to 38 and Y 5 to 21, so the magnitudes never overlap. Changing a
// shift breaks the format for peers.
constexpr Axis kAxisX{39, 2};
constexpr Axis kAxisY{5, 1};
constexpr Axis kAxisZ{22, 0};

std::uint64_t Pack(float coordinate, Axis axis) {
    const float hundredths = std::abs(coordinate * 100.0f);
    // Clamping comes before the cast because converting a float that is out of range is undefined;
    // infinity and NaN become 0.
    const std::uint64_t magnitude =
        std::isfinite(hundredths) ? static_cast<std::uint32_t>(std::min(hundredths, float{kMaxMagnitude})) : 0;
    return magnitude << axis.MagnitudeShift | std::uint64_t{coordinate < 0} << axis.SignBit;
}

float Unpack(std::uint64_t packed, Axis axis) {
    const float size = static_cast<float>(packed >> axis.MagnitudeShift & kMaxMagnitude) / 100.0f;
    // An X of -12.5 is stored as 1250 with bit 2 set, and comes back as -(1250 / 100).
    return packed >> axis.SignBit & 1 ? -size : size;
}

}  // namespace

bool Position::Equals(const std::optional<Position>& other) const {
    using PackedBody::AreClose;
    return other && AreClose(X, other->X) && AreClose(Y, other->Y) && AreClose(Z, other->Z);
}

int Position::CompareTo(const Velmor::ISerializable* other) const {
    // The cast gives null for a null pointer as well as for another type, so both compare as -1.
    const auto* position = dynamic_cast<const Position*>(other);
    return position && Equals(*position) ? 0 : -1;
}

std::string Position::ToString() const {
    return fmt::format("({}; {}; {})", X, Y, Z);
}

void Position::SerializeBody(Velmor::ITypeWriter& writer) const {
    const std::uint64_t packed = Pack(X, kAxisX) | Pack(Y, kAxisY) | Pack(Z, kAxisZ);
    writer.Write(kPackedSize);
    for (int byte = kPackedSize - 1; byte >= 0; --byte) writer.Write(static_cast<std::uint8_t>(packed >> 8 * byte));
}

void Position::DeserializeBody(Velmor::ITypeReader& reader) {
    std::uint64_t packed = 0;
    // Bytes after the seventh are ignored.
    for (const std::uint8_t byte : PackedBody::Read(reader, kPackedSize)) packed = packed << 8 | byte;
    X = Unpack(packed, kAxisX);
    Y = Unpack(packed, kAxisY);
    Z = Unpack(packed, kAxisZ);
}

}  // namespace Shared::Data
