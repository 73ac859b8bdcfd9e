#pragma once

#include <deque>

#include "client/network/batching/velmor_sender.h"
#include "client/network/transport/server_sender.h"

namespace Velmor {

/// A received batch. It keeps the socket's bytes, so it stays readable after a disconnect.
class SimplePacketInfo final : public IPacketInfo {
public:
    explicit SimplePacketInfo(const DataPacket& packet) : _buffer(packet.Buffer) {}

    DeliveryOptions Options() const override { return {}; }
    ByteSpan Data() const override { return *_buffer; }

private:
    std::shared_ptr<const Bytes> _buffer;
};

/// A connection with batched sending, and a queue of received packets for another thread to drain.
/// Safe from any thread; its events follow the rules of `ServerSender`.
class ClientPeer {
public:
    ClientPeer(IVelmorLogger& logger, ITaskSchedulerFactory& taskSchedulerFactory,
               std::shared_ptr<Platform::IUdpTransport> transport, int maxMessageSize, int sendTickMs);
    ~ClientPeer() { Disconnect(); }

    /// Fails unless the last connection, even a lost one, was ended by `Disconnect`.
    void Connect(const std::string& address, std::uint16_t port);
    void Connect(const EndPoint& server);
    /// Drops what waits in either direction. `data` goes to the server with the close.
    void Disconnect(ByteSpan data = {});

    /// Returns the message's length.
    int Send(const ISerializable& message, DeliveryOptions options);
    int GetSendQueueLength() const { return _packetBatchSender.GetMaxQueueSIze(); }

    /// The oldest received packet; null when none waits.
    std::unique_ptr<IPacketInfo> PopNextPacket();
    int GetMessagesCountInQueue() const;

    bool IsConnected() const { return _serverSender->IsConnected(); }
    int Mtu() const { return _serverSender->Mtu(); }
    int GetRtt() const { return _serverSender->GetRtt(); }
    int GetPing() const { return _serverSender->GetPing(); }

    const Base::Signal<>& OnPackageAvailable() const { return _onPackageAvailable; }
    const Base::Signal<>& OnConnectedToServer() const { return _serverSender->OnConnectedToServer(); }
    const Base::Signal<const IDisconnectInfo&>& OnDisconnectedFromServer() const {
        return _serverSender->OnDisconnectedFromServer();
    }

private:
    void OnPackageReceived(const DataPacket& packet, IVelmorLogger& logger);

    mutable std::mutex _queueSync;
    std::deque<std::unique_ptr<IPacketInfo>> _packets;
    Base::Signal<> _onPackageAvailable;

    const BinarySerializer _serializer{};
    const ClientPacketSenderConfig _config;
    PacketBatchSender _packetBatchSender;
    VelmorSender _sender;
    const std::shared_ptr<ServerSender> _serverSender;
};

}  // namespace Velmor
