/*
 * Compares rotations with a tolerance and packs them by the smallest-three method. Writing drops
 * the component with the largest magnitude and quantises the others in X, Y, Z, W order; reading
 * rebuilds the dropped one from the unit length and puts it back in its place.
 */
#include "shared/model/battle/rotation.h"

#include <array>

#include <fmt/core.h>

#include "shared/model/battle/packed_body.h"

namespace Shared::Data {
namespace {

constexpr int kPackedSize = 4;
// Three codes and a two-bit index fill the 32 bits exactly.
constexpr int kCodeBits = 10;
constexpr std::uint32_t kMaxCode = (1 << kCodeBits) - 1;
// Slightly below 1/sqrt(2) and sqrt(2). Peers quantise with exactly these.
constexpr float kOffset = 0.70710653f;
constexpr float kRange = 1.4142131f;

// Adding 0.5 rounds to the nearest code: 0.5 becomes 873, which is restored as about 0.4997.
std::uint32_t Quantise(float component) {
    return static_cast<std::uint32_t>(Rotation::Clamp01((component + kOffset) / kRange) * kMaxCode + 0.5f);
}

float Restore(std::uint32_t code) {
    // The mask discards the codes and the index that lie above, so callers only shift.
    return static_cast<float>(code & kMaxCode) / kMaxCode * kRange - kOffset;
}

}  // namespace

float Rotation::Clamp01(float value) {
    // NaN fails both comparisons and gives 0.
    return value > 1 ? 1 : value > 0 ? value : 0;
}

bool Rotation::Equals(const std::optional<Rotation>& other) const {
    using PackedBody::AreClose;
    return other && AreClose(X, other->X) && AreClose(Y, other->Y) && AreClose(Z, other->Z) && AreClose(W, other->W);
}

int Rotation::CompareTo(const Velmor::ISerializable* other) const {
    const auto* rotation = dynamic_cast<const Rotation*>(other);
    return rotation && Equals(*rotation) ? 0 : -1;
}

std::string Rotation::ToString() const {
    return fmt::format("({}; {}; {}; {})", X, Y, Z, W);
}

void Rotation::SerializeBody(Velmor::ITypeWriter& writer) const {
    const float squaredLength = X * X + Y * Y + Z * Z + W * W;
    // Written as a negation so that NaN is refused too. The bounds are on the squared length, so
    // lengths from about 0.71 to 1.22 pass.
    if (!(squaredLength > 0.5f && squaredLength < 1.5f)) throw Base::Error("Please use normalized Quaternion");

    const std::array components{X, Y, Z, W};
    const auto* const largest = std::ranges::max_element(components, {}, [](float value) { return std::abs(value); });
    // A quaternion and its negation are the same rotation, so the largest component needs no sign.
    const float sign = *largest < 0 ? -1 : 1;
    // The index goes in first, and the three shifts below carry it to the top two bits.
    auto word = static_cast<std::uint32_t>(largest - components.data());
    for (const float& component : components) {
        // Compares addresses, not values, so a component that ties with the largest is still
        // written.
        if (&component != largest) word = word << kCodeBits | Quantise(sign * component);
    }
    writer.Write(kPackedSize);
    writer.Write(word);
}

void Rotation::DeserializeBody(Velmor::ITypeReader& reader) {
    const std::uint32_t word = Velmor::ITypeReader(PackedBody::Read(reader, kPackedSize)).ReadUint();
    const float a = Restore(word >> 2 * kCodeBits);
    const float b = Restore(word >> kCodeBits);
    const float c = Restore(word);

    // The positive root is right because the writer flipped the signs whenever the largest
    // component was negative.
    std::array components{std::sqrt(1 - a * a - b * b - c * c), a, b, c};
    const std::uint32_t largest = word >> 3 * kCodeBits;
    // Moves the rebuilt component from the front to its own slot: with index 2, {L, a, b, c}
    // becomes {a, b, L, c}. Two bits can't exceed 3, so the range stays inside the array.
    std::rotate(components.begin(), components.begin() + 1, components.begin() + largest + 1);
    X = components[0];
    Y = components[1];
    Z = components[2];
    W = components[3];
}

std::string LookAt::ToString() const {
    return fmt::format("({}; {})", X, Y);
}

}  // namespace Shared::Data
