#pragma once

#include <bit>
#include <cstdint>

/// What the writer and the reader agree on. docs/protocol.md has the whole format.
namespace Velmor::WireFormat {

static_assert(std::endian::native == std::endian::little, "Numbers go onto the wire as they lie in memory");

/// The byte in front of a compact int.
enum IntWidth : std::uint8_t { OneByte = 1, TwoBytes = 2, FourBytes = 3 };

// A date is 62 bits of ticks below two bits of kind.
inline constexpr int kDateKindShift = 62;
inline constexpr std::uint64_t kDateIsLocal = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kDateTicksMask = (std::uint64_t{1} << kDateKindShift) - 1;

}  // namespace Velmor::WireFormat
