#pragma once

#include <cstdint>
#include <string>

namespace Velmor {

/// One region's way in: the game server where rooms are joined, and the backend that has the static data.
struct Route {
    std::string Region;
    std::string Name;
    std::string PingAddress;
    std::uint16_t PingPort = 0;
    std::string BackendProtocol;
    std::string BackendAddress;
    std::uint16_t BackendPort = 0;
    int BackendId = 0;
    /// Where the client pings and joins. It is a game server's address, except in the `Pair` set-up.
    std::string MatchMakerAddress;
    std::uint16_t MatchMakerPort = 0;

    /// "https://host:443": the port is always written.
    std::string GetBackendAddress() const {
        return BackendProtocol + "://" + BackendAddress + ':' + std::to_string(BackendPort);
    }

    bool operator==(const Route&) const = default;
};

}  // namespace Velmor
