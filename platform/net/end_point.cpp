/*
 * Converts IPv4 addresses to and from text and looks up host names, keeping the four bytes in
 * network order.
 */
#include "platform/net/end_point.h"

#include <bit>
#include <memory>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>

namespace Platform {

std::string EndPoint::ToString() const {
    return fmt::format("{}.{}.{}.{}:{}", Address[0], Address[1], Address[2], Address[3], Port);
}

std::vector<IpAddress> ResolveHostName(const std::string& hostName) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type avoids an entry for each type per address.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* first = nullptr;
    // Blocks until the lookup ends; a failure gives an empty list.
    if (getaddrinfo(hostName.c_str(), nullptr, &hints, &first) != 0) {
        return {};
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, &freeaddrinfo);

    std::vector<IpAddress> addresses;
    for (const addrinfo* entry = first; entry != nullptr; entry = entry->ai_next) {
        addresses.push_back(std::bit_cast<IpAddress>(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr));
    }
    return addresses;
}

std::optional<IpAddress> ParseDottedAddress(const std::string& text) {
    in_addr address{};
    // Only a full dotted quad gives 1: "10.1" is refused.
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
    return std::bit_cast<IpAddress>(address);
}

}  // namespace Platform
