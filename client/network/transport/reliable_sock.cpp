/*
 * Turns the events that the UDP host queues into signals: `Tick` polls, `Raise` dispatches, and
 * handlers run on the ticking thread. A client remembers its one `_server`, a server the peers
 * that its connect callback accepted. `_mutex` guards both and isn't held while a signal is
 * raised, so a handler can call back into the socket.
 */
#include "client/network/transport/reliable_sock.h"

#include "base/errors.h"

namespace Velmor {
namespace {

using Platform::UdpDelivery;

// 50 attempts, 100 ms apart, come to the five seconds within which a failed connect is reported.
constexpr Platform::UdpTimings kTimings{.ReconnectDelay = std::chrono::milliseconds(100), .MaxConnectAttempts = 50};

// So that a tick ends however fast datagrams arrive: a disconnect waits for it.
constexpr int kMaxEventsPerTick = 4096;

// Order counts only together with reliability: ordered but unreliable options give `Unreliable`.
UdpDelivery DeliveryOf(DeliveryOptions options) {
    if (!options.IsReliable) return UdpDelivery::Unreliable;
    return options.IsOrdered ? UdpDelivery::ReliableOrdered : UdpDelivery::ReliableUnordered;
}

}  // namespace

ReliableUdpSock::ReliableUdpSock(IVelmorLogger& logger, Platform::IUdpTransport& transport)
    : _logger(logger.Retain()), _host(transport.CreateHost(kTimings)) {}

void ReliableUdpSock::Tick() {
    for (int count = 0; count < kMaxEventsPerTick; ++count) {
        std::optional<Platform::UdpEvent> event = _host->Poll();
        if (!event) return;
        Raise(*std::move(event));
    }
}

void ReliableUdpSock::Raise(Platform::UdpEvent event) {
    switch (event.Type) {
        case Platform::UdpEvent::Kind::Connected:
            return _connected.Raise(event.Remote);
        case Platform::UdpEvent::Kind::Received:
            return _received.Raise(event.Remote, {std::make_shared<const Bytes>(std::move(event.Data)),
                                                  {.IsReliable = event.Delivery != UdpDelivery::Unreliable}});
        case Platform::UdpEvent::Kind::Disconnected:
            // The peer is forgotten before the handlers run, so a `Send` to it from one of them is
            // ignored. That call takes the lock too, hence the early unlock.
            std::unique_lock lock(_mutex);
            _acceptedPeers.erase(event.Remote);
            lock.unlock();
            return _disconnected.Raise(event.Remote, ReliableUdpDisconnectInfo(event.Reason, std::move(event.Data)));
    }
}

void ReliableUdpSock::Close(ByteSpan data) {
    if (const auto server = Server()) _host->Disconnect(*server, data);
    _host->Close();
    const std::scoped_lock lock(_mutex);
    _acceptedPeers.clear();
}

void ReliableUdpSock::Connect(const EndPoint& endPoint) {
    // Held over both steps, so a concurrent `Send` waits and then finds `_server` set.
    const std::scoped_lock lock(_mutex);
    _host->Connect(endPoint);
    _server = endPoint;
}

void ReliableUdpSock::Send(ByteSpan data, DeliveryOptions options) {
    const auto server = Server();
    if (!server || !_host->Send(*server, data, DeliveryOf(options))) _logger->Error("Server peer is null");
}

void ReliableUdpSock::AddEventCallbacks(PacketCallback onReceivePacket, ConnectCallback onConnect,
                                        DisconnectCallback onDisconnect) {
    if (!onConnect) throw Base::MissingValueError("onConnect arg is null");
    if (!onReceivePacket) throw Base::MissingValueError("onReceivePacket arg is null");
    if (!onDisconnect) throw Base::MissingValueError("onDisconnect arg is null");

    _serverCallbacks += _disconnected.Connect(std::move(onDisconnect));
    _serverCallbacks += _received.Connect(std::move(onReceivePacket));
    _serverCallbacks += _connected.Connect([this, onConnect = std::move(onConnect)](const EndPoint& endPoint) {
        // The peer is accepted after `onConnect` returns, so a `Send` to it from inside that
        // callback is still ignored.
        if (!onConnect(endPoint)) return;
        const std::scoped_lock lock(_mutex);
        _acceptedPeers.insert(endPoint);
    });
}

void ReliableUdpSock::Send(const EndPoint& endPoint, ByteSpan data, DeliveryOptions options) {
    const auto link = IsAccepted(endPoint) ? _host->LinkInfo(endPoint) : std::nullopt;
    if (!link) return;
    // With a limit of 1000, a message of 1000 bytes keeps its options and one of 1001 goes as
    // `ReliableUnordered`, whatever they say.
    const bool needsFragments = std::ssize(data) > link->MaxSinglePacketSize;
    _host->Send(endPoint, data, needsFragments ? UdpDelivery::ReliableUnordered : DeliveryOf(options));
}

bool ReliableUdpSock::DisconnectPeer(const EndPoint& endPoint, ByteSpan data) {
    if (!IsAccepted(endPoint)) return false;
    // Leaves the peer in `_acceptedPeers`; `Raise` removes it on the disconnect event.
    _host->Disconnect(endPoint, data);
    return true;
}

std::optional<EndPoint> ReliableUdpSock::Server() const {
    const std::scoped_lock lock(_mutex);
    return _server;
}

Platform::UdpLinkInfo ReliableUdpSock::ServerLink() const {
    const auto server = Server();
    // The default covers both a socket without a server and a host without that link.
    return (server ? _host->LinkInfo(*server) : std::nullopt).value_or(Platform::UdpLinkInfo());
}

bool ReliableUdpSock::IsAccepted(const EndPoint& endPoint) const {
    const std::scoped_lock lock(_mutex);
    return _acceptedPeers.contains(endPoint);
}

}  // namespace Velmor
