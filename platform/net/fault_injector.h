#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "base/date_time.h"
#include "platform/application/random.h"
#include "platform/net/udp_transport.h"

namespace Platform {

/// Loses, doubles and delays datagrams, by a seed. Not thread-safe.
class FaultInjector {
public:
    struct Datagram {
        EndPoint Sender;
        std::vector<std::uint8_t> Bytes;
    };

    explicit FaultInjector(const NetworkFaults& faults) : _faults(faults), _random(faults.Seed) {}

    void Put(const EndPoint& sender, std::span<const std::uint8_t> bytes);
    /// How many datagrams have been held long enough.
    int CountDue() const;
    std::optional<Datagram> TakeDue();

private:
    NetworkFaults _faults;
    Random _random;
    std::multimap<Base::TimeSpan, Datagram> _heldUntil;
};

}  // namespace Platform
