#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/reliable_udp.h"

namespace Platform {

class LingeringHosts;

/// A bad network on demand, for tests and soaks. It acts on what a host receives, so give it to both sides.
struct NetworkFaults {
    std::uint64_t Seed = 0;
    float LossRate = 0;
    float DuplicateRate = 0;
    /// Each datagram is held for a random time between these, which also reorders them.
    std::chrono::milliseconds MinDelay{0};
    std::chrono::milliseconds MaxDelay{0};
    /// A host closes without a word to anyone, as when its process is killed.
    bool VanishesOnClose = false;

    bool Any() const { return LossRate > 0 || DuplicateRate > 0 || MaxDelay.count() > 0; }
};

struct UdpSettings {
    /// Shared by a deployment's clients and servers; never logged. The default is the development server's.
    std::string ConnectionKey = "ridiver-loopback-dev";
    /// Where `Listen` binds.
    IpAddress ListenAddress = kLoopbackAddress;
    /// Of a server: the admitted connections, and those that wait for admission.
    int MaxConnections = 128;
    /// Enough that a thousand connections a second leave a newcomer half a second to be admitted.
    int MaxPendingConnections = 512;
    NetworkFaults Faults;
};

/// Reliable UDP on ENet. Its hosts may outlive it.
class UdpTransport final : public IUdpTransport {
public:
    explicit UdpTransport(UdpSettings settings = {});

    std::unique_ptr<IUdpHost> CreateHost(const UdpTimings& timings = {}) override;
    std::vector<IpAddress> Resolve(const std::string& hostName) override { return ResolveHostName(hostName); }
    /// Uses nothing of the transport on its thread, so it may outlive it.
    Base::Task<std::vector<IpAddress>> LookUp(std::string hostName) override;

private:
    const UdpSettings _settings;
    const std::shared_ptr<LingeringHosts> _lingering;
};

}  // namespace Platform
