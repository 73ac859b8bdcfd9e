#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/date_time.h"
#include "platform/net/fault_injector.h"
#include "platform/net/udp_transport.h"

struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace Platform {

/// Our connections on top of ENet's; the inside of an `IUdpHost`, and not thread-safe.
///
/// ENet's own connect and disconnect carry only 32 bits, so each packet begins with a `Frame` byte, and the key and a
/// disconnect's bytes travel as packets: the client says `Hello` with the key, the server `Accept` or `Reject`, and
/// either side `Goodbye`. Everything reliable shares one channel, so a goodbye never overtakes the data before it.
///
/// Deadlines and keep-alives run on `Base::Time`; only retransmission runs on ENet's clock.
class EnetHost {
public:
    enum class Role { Client, Server };

    /// Throws when it can't bind.
    EnetHost(Role role, const EndPoint& local, const UdpSettings& settings, const UdpTimings& timings);
    EnetHost(const EnetHost&) = delete;
    EnetHost& operator=(const EnetHost&) = delete;
    ~EnetHost();

    void Connect(const EndPoint& server);
    std::uint16_t LocalPort() const;
    std::optional<UdpEvent> Poll();
    bool Send(const EndPoint& remote, std::span<const std::uint8_t> data, UdpDelivery delivery);
    bool Disconnect(const EndPoint& remote, std::span<const std::uint8_t> data);
    bool Admit(const EndPoint& remote);
    std::optional<UdpLinkInfo> LinkInfo(const EndPoint& remote) const;

    /// Says goodbye to everyone. Only `Linger` may follow.
    void BeginClose();
    /// Resends what is unacknowledged; false once there is nothing left to wait for.
    bool Linger();

private:
    enum class Frame : std::uint8_t { Unreliable, ReliableUnordered, ReliableOrdered, Hello, Accept, Reject, Goodbye };

    /// A connection that hasn't ended. ENet's peer may live on after it, to deliver the last frame.
    struct Link {
        _ENetPeer* Peer = nullptr;
        bool IsAccepted = false;
        /// A server's owner vouched for it. Until then it counts as pending, and ends at `AdmissionDeadline`.
        bool IsAdmitted = false;
        /// Sent something after its key.
        bool HasSpoken = false;
        std::uint64_t Arrival = 0;
        Base::TimeSpan Arrived{};
        Base::TimeSpan AdmissionDeadline{};
        Base::TimeSpan Deadline{};
        Base::TimeSpan NextPing{};
        std::uint32_t LastAcknowledgement = 0;
    };

    void Service();
    void OnPeerConnected(_ENetPeer& peer);
    void OnPeerDisconnected(_ENetPeer& peer);
    void OnPacket(_ENetPeer& peer, std::span<const std::uint8_t> packet);
    void OnHandshakeFrame(Link& link, Frame frame, std::span<const std::uint8_t> body);
    void OnFrame(Link& link, Frame frame, std::span<const std::uint8_t> body);
    void WatchLinks();
    /// False when the newcomer itself must go.
    bool MakeRoomForNewcomer(Base::TimeSpan now);
    /// Ends a link that its owner didn't admit, and frees its slot at once.
    void PushOut(Link& link);
    void LimitBackOff();

    void Accept(Link& link);
    void SendFrame(_ENetPeer& peer, Frame frame, std::span<const std::uint8_t> body = {});
    /// Forgets the link, and reports its end if its owner knows of it.
    void End(Link& link, UdpDisconnectReason reason, std::span<const std::uint8_t> data = {});
    Link* FindLink(const _ENetPeer& peer);

    void WakeForHeldDatagrams();
    /// The limits of an admitted peer, which sends and every other datagram keep to.
    void LiftLimits();
    /// Lowers the limits for the next datagram when its sender hasn't been admitted.
    void LimitDatagramOf(const EndPoint& sender);
    static int Intercept(_ENetHost* host, _ENetEvent* event);
    /// What waits in ENet for `peer`: sent and not yet acknowledged, or not yet sent.
    std::size_t& BacklogOf(const _ENetPeer& peer);

    const Role _role;
    const std::string _connectionKey;
    const UdpTimings _timings;
    const int _maxConnections;
    const int _maxPendingConnections;
    std::uint64_t _arrivals = 0;
    std::optional<FaultInjector> _faults;
    _ENetHost* _host = nullptr;
    std::map<EndPoint, Link> _links;
    /// The bytes of the packets that ENet keeps for each of its peers; each packet takes its own off as it is freed.
    std::unique_ptr<std::size_t[]> _backlogs;
    std::deque<UdpEvent> _events;
};

}  // namespace Platform
