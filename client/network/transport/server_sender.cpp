/*
 * Runs a client's connection: opens a socket to the server and ticks it from a timer, which is
 * when packets and connection events reach the subscribers. `_stateSync` keeps connecting,
 * disconnecting and ticking apart, and must be recursive, since `Connect` calls `Disconnect` under
 * it and a handler inside a tick may do so too. `_socketMutex` covers just the pointer, so sends
 * and statistics don't wait for a tick.
 */
#include "client/network/transport/server_sender.h"

namespace Velmor {
namespace {

constexpr int kSocketTickMs = 10;

}  // namespace

EndPoint GetFirstEndPoint(const std::vector<Platform::IpAddress>& addresses, std::uint16_t port,
                          bool throwIfMoreThanOne) {
    // No address raises in either mode; two raise with `throwIfMoreThanOne` and give the first
    // without it.
    if (addresses.empty()) throw Base::ArgumentError("Unable to retrieve address from specified host name.");
    if (throwIfMoreThanOne && addresses.size() > 1) {
        throw Base::ArgumentError("There is more that one IP address to the specified host.");
    }
    return {addresses.front(), port};
}

EndPoint GetEndPointFromHostName(Platform::IUdpTransport& transport, const std::string& hostName, std::uint16_t port,
                                 bool throwIfMoreThanOne) {
    return GetFirstEndPoint(transport.Resolve(hostName), port, throwIfMoreThanOne);
}

ServerSender::ServerSender(IVelmorLogger& logger, std::shared_ptr<Platform::IUdpTransport> transport,
                           std::function<void(const DataPacket&)> onPackageReceived,
                           std::shared_ptr<ITaskScheduler> taskScheduler)
    : _logger(logger.Retain()),
      _transport(std::move(transport)),
      _onPackageReceived(std::move(onPackageReceived)),
      _taskScheduler(std::move(taskScheduler)) {}

void ServerSender::Connect(const std::string& address, std::uint16_t port) {
    Connect(GetEndPointFromHostName(*_transport, address, port, /*throwIfMoreThanOne=*/false));
}

void ServerSender::Connect(const EndPoint& server) {
    const auto socket = std::make_shared<ReliableUdpSock>(*_logger, *_transport);
    // Done before the old connection is touched, so an error here leaves that one running.
    socket->Connect(server);

    const std::scoped_lock state(_stateSync);
    // Must precede the steps below: it clears `_socketEvents` and closes `_socket`, which would
    // otherwise be the new ones.
    Disconnect();
    Subscribe(*socket, server);
    {
        const std::scoped_lock lock(_socketMutex);
        _socket = socket;
    }
    // Set before the server has answered: the answer arrives in a tick, and `Tick` skips the
    // socket while this is false.
    _connected = true;
    _socketTickTask = _taskScheduler->ScheduleOnInterval(WeakAction(weak_from_this(), &ServerSender::Tick), 0,
                                                         kSocketTickMs, /*shortLiving=*/false);
}

// The handlers run only inside `Tick`, whose timer keeps this object alive meanwhile.
void ServerSender::Subscribe(const IReliableSock& socket, const EndPoint& server) {
    _socketEvents += socket.OnPacketReceived().Connect(
        [this](const EndPoint&, const DataPacket& packet) { _onPackageReceived(packet); });
    _socketEvents += socket.OnConnected().Connect([this](const EndPoint&) { _onConnectedToServer.Raise(); });
    _socketEvents += socket.OnDisconnected().Connect([this, server](const EndPoint& from, const IDisconnectInfo& info) {
        if (from != server) return;
        _connected = false;
        _onDisconnectedFromServer.Raise(info);
    });
}

void ServerSender::Disconnect(ByteSpan data) {
    const std::scoped_lock state(_stateSync);
    _connected = false;
    _taskScheduler->Remove(_socketTickTask);
    _socketEvents.Clear();
    if (const auto socket = Socket()) socket->Close(data);
}

void ServerSender::Tick() {
    // Asked before the state lock, or one slow handler would gather every thread of the pool behind it.
    if (_isTicking.exchange(true)) return;
    try {
        const std::scoped_lock state(_stateSync);
        // A timer call that was waiting while `Disconnect` ran finds `_connected` false. The
        // pointer from `Socket` lasts for the whole statement, so a handler that connects anew
        // doesn't destroy the socket being ticked.
        if (_connected) Socket()->Tick();
    } catch (...) {
        _logger->Error("Socket tick error: " + Base::ErrorText());
    }
    // Reached after a failed tick too, since the error is caught above; left true, the flag would
    // turn away the ticks that follow.
    _isTicking = false;
}

void ServerSender::Send(const IPacketInfo& packetInfo) {
    Base::Required(Socket(), "socket").Send(packetInfo.Data(), packetInfo.Options());
}

int ServerSender::Mtu() const {
    const auto socket = Socket();
    return socket ? socket->Mtu() : 0;
}

int ServerSender::GetRtt() const {
    const auto socket = Socket();
    return socket ? socket->GetRtt() : 0;
}

int ServerSender::GetPing() const {
    const auto socket = Socket();
    return socket ? socket->GetPing() : 0;
}

std::shared_ptr<IReliableSock> ServerSender::Socket() const {
    // The copy keeps the socket alive for its caller, even when `Connect` replaces `_socket`
    // meanwhile.
    const std::scoped_lock lock(_socketMutex);
    return _socket;
}

}  // namespace Velmor
