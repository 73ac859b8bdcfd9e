#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/task.h"
#include "platform/net/end_point.h"

namespace Platform {

enum class UdpDelivery : std::uint8_t { Unreliable, ReliableUnordered, ReliableOrdered };

enum class UdpDisconnectReason {
    ConnectFailed,    ///< Nobody answered any of the attempts.
    Rejected,         ///< The server refused the connection key.
    Timeout,          ///< The other side fell silent.
    InvalidProtocol,  ///< The other side sent something that this transport never sends.
    RemoteClose,      ///< The other side closed the connection.
    Backlogged,       ///< More than `IUdpHost::kMaxBacklog` waited for the other side to acknowledge it.
    LocalClose,       ///< This side called `Disconnect`.
};

/// Something that happened to one connection. It owns its bytes, so it stays valid after the host has gone.
struct UdpEvent {
    enum class Kind { Connected, Received, Disconnected };

    Kind Type = Kind::Connected;
    EndPoint Remote;
    /// `Received`: the datagram. `Disconnected` by `RemoteClose`: the bytes that came with the close.
    std::vector<std::uint8_t> Data;
    UdpDelivery Delivery = UdpDelivery::Unreliable;                 ///< `Received` only.
    UdpDisconnectReason Reason = UdpDisconnectReason::RemoteClose;  ///< `Disconnected` only.
};

/// What is known about a standing connection.
struct UdpLinkInfo {
    int RoundTripTimeMs = 0;  ///< A running average.
    int Mtu = 0;
    int MaxSinglePacketSize = 0;  ///< The longest datagram that needs no fragmenting.
};

struct UdpTimings {
    std::chrono::milliseconds ReconnectDelay{100};
    int MaxConnectAttempts = 50;
    std::chrono::milliseconds DisconnectTimeout{5000};
    std::chrono::milliseconds PingInterval{1000};
    /// How long a server keeps a connection that its owner hasn't admitted.
    std::chrono::milliseconds AdmissionTimeout{3000};
};

/// One UDP socket and its connections: a client's to its server, or a server's to its clients.
///
/// Every operation is safe from any thread. The host never calls back: it makes progress, and hands out events, only
/// in `Poll`. Whoever handles an event may therefore do anything to the host, `Close` and destroying it included.
class IUdpHost {
public:
    /// Closes the host.
    virtual ~IUdpHost() = default;

    /// Starts as a server that accepts whoever presents the connection key. Port 0 picks a free one. Throws if the
    /// port is taken or the host was started before.
    ///
    /// The key alone buys a connection only `AdmissionTimeout`: one that its owner hasn't admitted by then ends as a
    /// `Timeout`. At most `MaxPendingConnections` wait for admission at once. A newcomer then pushes out the one that
    /// has waited longest past a second's grace, one that has sent nothing since its key first, or is turned away if
    /// all are in their grace. So idle connections keep out nobody who authorizes within its grace.
    virtual void Listen(std::uint16_t port) = 0;

    /// Starts as a client on a free port. The outcome is a `Connected` or a `Disconnected` event.
    virtual void Connect(const EndPoint& server) = 0;

    /// The port the host is bound to; 0 before it starts and after it closes.
    virtual std::uint16_t LocalPort() const = 0;

    /// The next event, or none for now. Call it every few milliseconds until it gives none. Never blocks.
    virtual std::optional<UdpEvent> Poll() = 0;

    /// False if there is no such connection. Throws for an unreliable datagram longer than `MaxSinglePacketSize`;
    /// reliable ones are fragmented, up to a megabyte.
    ///
    /// What is sent waits in the host until the other side acknowledges it. A datagram that would make more than
    /// `kMaxBacklog` wait for one connection ends that connection instead, as `Backlogged`, and is false: a peer that
    /// asks and never takes the answers in costs the host that much at most, and holds up nobody else.
    virtual bool Send(const EndPoint& remote, std::span<const std::uint8_t> data, UdpDelivery delivery) = 0;

    /// Ends a connection after what was sent reliably on it; the other side gets `data` with its `RemoteClose`, this
    /// side a `LocalClose` event. False if there is no such connection.
    virtual bool Disconnect(const EndPoint& remote, std::span<const std::uint8_t> data = {}) = 0;

    /// A server's owner vouches for a connection, which then lasts until it ends. False if there is no such connection,
    /// or `MaxConnections` have been admitted already.
    virtual bool Admit(const EndPoint& remote) = 0;

    /// Four of the longest datagrams. The longest answer a room sends, its whole state to a newcomer, is one of them
    /// at most, and a fair peer acknowledges what it gets within a round trip; so a connection that lets four wait,
    /// whatever its pace, is one that doesn't take them in.
    static constexpr std::size_t kMaxBacklog = std::size_t{4} << 20;

    /// None if there is no such connection.
    virtual std::optional<UdpLinkInfo> LinkInfo(const EndPoint& remote) const = 0;

    /// Ends every connection as `Disconnect` does, without waiting and without any further event.
    virtual void Close() = 0;
};

/// Makes the hosts of one deployment: it knows the connection key, so nothing above it does. Safe from any thread.
class IUdpTransport {
public:
    virtual ~IUdpTransport() = default;

    virtual std::unique_ptr<IUdpHost> CreateHost(const UdpTimings& timings = {}) = 0;

    /// As `ResolveHostName`: it waits while the name is looked up.
    virtual std::vector<IpAddress> Resolve(const std::string& hostName) = 0;
    /// As `Resolve`, on a thread of its own, so that a slow name holds up nobody: no more than `kLookupsAtOnce` run at
    /// once, and a lookup beyond them finds no address. A dotted address is taken at once. A lookup can't be cancelled,
    /// and one that outlives its caller ends unheard; this one calls `Resolve` on its thread, so the transport must
    /// outlive it.
    virtual Base::Task<std::vector<IpAddress>> LookUp(std::string hostName);

    /// Pings run eight at once, each for a second, over three seconds: room for every lookup that one routing
    /// begins, however slow the names.
    static constexpr int kLookupsAtOnce = 32;

protected:
    /// `lookUp` runs on the thread, unless `hostName` is a dotted address.
    static Base::Task<std::vector<IpAddress>> LookUpOnThread(const std::string& hostName,
                                                             std::function<std::vector<IpAddress>()> lookUp);
};

}  // namespace Platform
