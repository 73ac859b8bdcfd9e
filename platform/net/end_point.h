#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// An IPv4 address, most significant part first.
using IpAddress = std::array<std::uint8_t, 4>;

inline constexpr IpAddress kAnyAddress{0, 0, 0, 0};
inline constexpr IpAddress kLoopbackAddress{127, 0, 0, 1};

/// Where a development server on this machine listens unless told otherwise, and so where the game looks for one unless
/// configured otherwise: its router and backend over HTTP, its game server over UDP.
inline constexpr std::uint16_t kDevelopmentHttpPort = 7005;
inline constexpr std::uint16_t kDevelopmentUdpPort = 7006;

/// One end of a UDP connection.
struct EndPoint {
    IpAddress Address{};
    std::uint16_t Port = 0;

    /// "127.0.0.1:23452"
    std::string ToString() const;

    auto operator<=>(const EndPoint&) const = default;
};

/// The IPv4 addresses of a host name or dotted address, in the resolver's order; none if it is unknown. Blocks.
std::vector<IpAddress> ResolveHostName(const std::string& hostName);
/// The address that a dotted text such as "127.0.0.1" names, at once; none for a host name.
std::optional<IpAddress> ParseDottedAddress(const std::string& text);

}  // namespace Platform
