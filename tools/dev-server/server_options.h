#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/udp_transport.h"

namespace Shared::Data {
class DataStorage;
}

namespace DevServer {

/// What the server binds and advertises. Not "localhost", whose first address may be an IPv6 one.
inline constexpr char kAddress[] = "127.0.0.1";

/// The defaults suit a test: free ports, and the game's own key, version and static data.
struct ServerOptions {
    std::uint16_t HttpPort = 0;
    std::uint16_t UdpPort = 0;
    std::string ConnectionKey = Platform::UdpSettings().ConnectionKey;
    /// The client versions that the router lists, separated by commas.
    std::string ClientVersion = RIDIVER_VERSION;
    /// Acts on what the server receives.
    Platform::NetworkFaults Faults;
    /// In place of the game's own static data.
    std::shared_ptr<const Shared::Data::DataStorage> Storage;
    /// In place of loopback sockets on the settings above.
    std::shared_ptr<Platform::IUdpTransport> Transport;
};

}  // namespace DevServer
