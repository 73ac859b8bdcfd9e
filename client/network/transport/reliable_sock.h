#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "base/signal.h"
#include "client/network/transport/disconnect_info.h"
#include "framework/logging/logger.h"

namespace Velmor {

using Platform::EndPoint;

/// One received datagram. Its bytes live as long as any copy of it, whatever becomes of the socket.
struct DataPacket {
    std::shared_ptr<const Bytes> Buffer;
    /// `IsOrdered` is never set.
    Velmor::DeliveryOptions DeliveryOptions;
};

/// One client's connection, or one server's socket. It is never reused.
///
/// Safe from any thread, but one at a time calls `Tick`, and every event is raised inside that call. A handler may
/// close the socket; its error ends the tick, and the remaining events wait for the next.
class IReliableSock {
public:
    using PacketCallback = std::function<void(const EndPoint&, const DataPacket&)>;
    /// Answering false leaves the peer connected, but out of reach of `Send` and `DisconnectPeer`.
    using ConnectCallback = std::function<bool(const EndPoint&)>;
    using DisconnectCallback = std::function<void(const EndPoint&, const IDisconnectInfo&)>;

    virtual ~IReliableSock() = default;

    virtual void Tick() = 0;
    /// `data` goes to the server with the close. No event follows.
    virtual void Close(ByteSpan data = {}) = 0;

    // The client's half.

    /// The outcome is `OnConnected` or, within five seconds, `OnDisconnected`.
    virtual void Connect(const EndPoint& endPoint) = 0;
    /// Dropped, with an error line, while there is no connection. Fails if it is unreliable and needs fragmenting.
    virtual void Send(ByteSpan data, DeliveryOptions options) = 0;
    // These three are 0 without a connection.
    virtual int GetPing() const = 0;
    virtual int GetRtt() const = 0;
    virtual int Mtu() const = 0;

    virtual const Base::Signal<const EndPoint&, const DataPacket&>& OnPacketReceived() const = 0;
    virtual const Base::Signal<const EndPoint&>& OnConnected() const = 0;
    virtual const Base::Signal<const EndPoint&, const IDisconnectInfo&>& OnDisconnected() const = 0;

    // The server's half.

    /// Before the first tick.
    virtual void AddEventCallbacks(PacketCallback onReceivePacket, ConnectCallback onConnect,
                                   DisconnectCallback onDisconnect) = 0;
    /// Port 0 picks a free one, which `LocalPort` tells.
    virtual void Listen(std::uint16_t port) = 0;
    virtual std::uint16_t LocalPort() const = 0;
    /// Ignored until `onConnect` has returned true for that peer. What needs fragmenting is sent reliably.
    virtual void Send(const EndPoint& endPoint, ByteSpan data, DeliveryOptions options) = 0;
    /// False for an unknown peer.
    virtual bool DisconnectPeer(const EndPoint& endPoint, ByteSpan data = {}) = 0;
    /// Keeps a peer that has proved itself, as `IUdpHost::Admit` does; the others are dropped soon after they connect.
    /// False for an unknown peer, and when the server is full.
    virtual bool AdmitPeer(const EndPoint& endPoint) = 0;
};

/// The socket on the platform's reliable UDP, which knows and checks the connection key.
class ReliableUdpSock final : public IReliableSock {
public:
    ReliableUdpSock(IVelmorLogger& logger, Platform::IUdpTransport& transport);

    void Tick() override;
    void Close(ByteSpan data = {}) override;

    void Connect(const EndPoint& endPoint) override;
    void Send(ByteSpan data, DeliveryOptions options) override;
    int GetPing() const override { return ServerLink().RoundTripTimeMs / 2; }
    int GetRtt() const override { return GetPing() * 2; }
    int Mtu() const override { return ServerLink().Mtu; }

    const Base::Signal<const EndPoint&, const DataPacket&>& OnPacketReceived() const override { return _received; }
    const Base::Signal<const EndPoint&>& OnConnected() const override { return _connected; }
    const Base::Signal<const EndPoint&, const IDisconnectInfo&>& OnDisconnected() const override {
        return _disconnected;
    }

    void AddEventCallbacks(PacketCallback onReceivePacket, ConnectCallback onConnect,
                           DisconnectCallback onDisconnect) override;
    void Listen(std::uint16_t port) override { _host->Listen(port); }
    std::uint16_t LocalPort() const override { return _host->LocalPort(); }
    void Send(const EndPoint& endPoint, ByteSpan data, DeliveryOptions options) override;
    bool DisconnectPeer(const EndPoint& endPoint, ByteSpan data = {}) override;
    bool AdmitPeer(const EndPoint& endPoint) override { return IsAccepted(endPoint) && _host->Admit(endPoint); }

private:
    void Raise(Platform::UdpEvent event);
    std::optional<EndPoint> Server() const;
    Platform::UdpLinkInfo ServerLink() const;
    bool IsAccepted(const EndPoint& endPoint) const;

    const std::shared_ptr<IVelmorLogger> _logger;
    const std::unique_ptr<Platform::IUdpHost> _host;

    Base::Signal<const EndPoint&, const DataPacket&> _received;
    Base::Signal<const EndPoint&> _connected;
    Base::Signal<const EndPoint&, const IDisconnectInfo&> _disconnected;
    Base::Connections _serverCallbacks;

    mutable std::mutex _mutex;
    std::optional<EndPoint> _server;
    std::set<EndPoint> _acceptedPeers;
};

class IClientSocketFactory {
public:
    virtual ~IClientSocketFactory() = default;

    virtual std::unique_ptr<IReliableSock> Create(IVelmorLogger& logger) = 0;
};

class ISocketFactory {
public:
    virtual ~ISocketFactory() = default;

    virtual std::unique_ptr<IReliableSock> GetReliableSockWithBareSocket(IVelmorLogger& logger) = 0;
    virtual std::unique_ptr<IReliableSock> GetReliableSockWithThreadSocket(IVelmorLogger& logger) = 0;
};

/// This transport has only one kind of socket.
class ReliableUdpSockFactory final : public ISocketFactory {
public:
    explicit ReliableUdpSockFactory(Platform::IUdpTransport& transport) : _transport(transport) {}

    std::unique_ptr<IReliableSock> GetReliableSockWithBareSocket(IVelmorLogger& logger) override {
        return std::make_unique<ReliableUdpSock>(logger, _transport);
    }
    std::unique_ptr<IReliableSock> GetReliableSockWithThreadSocket(IVelmorLogger& logger) override {
        return GetReliableSockWithBareSocket(logger);
    }

private:
    Platform::IUdpTransport& _transport;
};

}  // namespace Velmor
