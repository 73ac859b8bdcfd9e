#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "client/network/batching/packet_sender.h"
#include "client/network/transport/reliable_sock.h"

namespace Velmor {

/// One connection to one server at a time, and the timer that ticks its socket. Make it with `make_shared`.
///
/// Safe from any thread. Events are raised on the timer's thread under the state lock, which `Connect` and `Disconnect`
/// take too: a handler may call them, but must never wait for a thread that does.
class ServerSender final : public IPeerSender, public std::enable_shared_from_this<ServerSender> {
public:
    ServerSender(IVelmorLogger& logger, std::shared_ptr<Platform::IUdpTransport> transport,
                 std::function<void(const DataPacket&)> onPackageReceived,
                 std::shared_ptr<ITaskScheduler> taskScheduler);

    /// Blocks while the name is resolved, and raises `ArgumentError` when it has no address.
    void Connect(const std::string& address, std::uint16_t port);
    void Connect(const EndPoint& server);
    /// Raises no event. When it returns, no handler is running on another thread.
    void Disconnect(ByteSpan data = {});
    /// True from `Connect` on, before the server has answered.
    bool IsConnected() const { return _connected; }

    void Send(const IPacketInfo& packetInfo) override;
    int Mtu() const override;
    int GetRtt() const;
    int GetPing() const;

    const Base::Signal<>& OnConnectedToServer() const { return _onConnectedToServer; }
    const Base::Signal<const IDisconnectInfo&>& OnDisconnectedFromServer() const { return _onDisconnectedFromServer; }

private:
    void Subscribe(const IReliableSock& socket, const EndPoint& server);
    void Tick();
    std::shared_ptr<IReliableSock> Socket() const;

    const std::shared_ptr<IVelmorLogger> _logger;
    const std::shared_ptr<Platform::IUdpTransport> _transport;
    const std::function<void(const DataPacket&)> _onPackageReceived;
    const std::shared_ptr<ITaskScheduler> _taskScheduler;
    Base::Signal<> _onConnectedToServer;
    Base::Signal<const IDisconnectInfo&> _onDisconnectedFromServer;

    std::recursive_mutex _stateSync;
    PendingTaskHandle _socketTickTask;
    Base::Connections _socketEvents;
    std::atomic<bool> _connected = false;
    std::atomic<bool> _isTicking = false;

    // A lock of its own, so that sending never waits for a tick.
    mutable std::mutex _socketMutex;
    std::shared_ptr<IReliableSock> _socket;
};

/// The host's first address. Raises `ArgumentError` when it has none or, if asked to, more than one.
EndPoint GetEndPointFromHostName(Platform::IUdpTransport& transport, const std::string& hostName, std::uint16_t port,
                                 bool throwIfMoreThanOne);
/// The same, of addresses already found.
EndPoint GetFirstEndPoint(const std::vector<Platform::IpAddress>& addresses, std::uint16_t port,
                          bool throwIfMoreThanOne);

}  // namespace Velmor
