#include "client/network/transport/client_peer.h"

namespace Velmor {
namespace {

constexpr int kBasePacketBufferSize = 64;

}  // namespace

// A bare `this` is safe here: the destructor disconnects, which waits for a tick on another thread.
ClientPeer::ClientPeer(IVelmorLogger& logger, ITaskSchedulerFactory& taskSchedulerFactory,
                       std::shared_ptr<Platform::IUdpTransport> transport, int maxMessageSize, int sendTickMs)
    : _config(maxMessageSize, sendTickMs, kBasePacketBufferSize),
      _packetBatchSender(taskSchedulerFactory, _config),
      _sender(_serializer, _packetBatchSender, _config),
      _serverSender(std::make_shared<ServerSender>(
          logger, std::move(transport),
          [this, logger = logger.Retain()](const DataPacket& packet) { OnPackageReceived(packet, *logger); },
          taskSchedulerFactory.GetTaskScheduler())) {}

void ClientPeer::Connect(const std::string& address, std::uint16_t port) {
    _serverSender->Connect(address, port);
    _packetBatchSender.Start(/*shortLiving=*/false);
}

void ClientPeer::Connect(const EndPoint& server) {
    _serverSender->Connect(server);
    _packetBatchSender.Start(/*shortLiving=*/false);
}

void ClientPeer::Disconnect(ByteSpan data) {
    // Sending stops first, or a flush in between would report the closed socket as an error.
    _packetBatchSender.Stop();
    _serverSender->Disconnect(data);
    const std::scoped_lock lock(_queueSync);
    _packets.clear();
}

int ClientPeer::Send(const ISerializable& message, DeliveryOptions options) {
    return _sender.Send(message, options, _serverSender);
}

std::unique_ptr<IPacketInfo> ClientPeer::PopNextPacket() {
    const std::scoped_lock lock(_queueSync);
    if (_packets.empty()) return nullptr;
    std::unique_ptr<IPacketInfo> oldest = std::move(_packets.front());
    _packets.pop_front();
    return oldest;
}

int ClientPeer::GetMessagesCountInQueue() const {
    const std::scoped_lock lock(_queueSync);
    return static_cast<int>(_packets.size());
}

void ClientPeer::OnPackageReceived(const DataPacket& packet, IVelmorLogger& logger) {
    try {
        const std::scoped_lock lock(_queueSync);
        _packets.push_back(std::make_unique<SimplePacketInfo>(packet));
    } catch (...) {
        logger.Error("Error adding packet to queue: " + Base::ErrorText());
    }
    // A handler may destroy this peer, so no member is used after it.
    try {
        _onPackageAvailable.Raise();
    } catch (...) {
        logger.Error("OnPackageAvailable Error: " + Base::ErrorText());
    }
}

}  // namespace Velmor
