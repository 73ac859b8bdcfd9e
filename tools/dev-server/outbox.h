#pragma once

#include "client/network/batching/bundle.h"
#include "client/network/batching/velmor_sender.h"

namespace DevServer {

/// Batches what the server sends, as the client does. Safe from any thread.
///
/// Its sends take one thread of the pool at a time: a send that is slow delays what waits here, and nothing else.
class Outbox {
public:
    explicit Outbox(Velmor::ITaskSchedulerFactory& schedulers) : _packets(schedulers, _config) {
        _packets.Start(/*shortLiving=*/false);
    }

    // These two return the message's length.
    int SendFrameworkMessage(const Velmor::MessageBase& message, const Velmor::PeerHandle& peer) {
        return _sender.Send(message, message.GetDeliveryOptions(), peer);
    }
    int SendRoomMessage(const Velmor::MessageBase& message, const Velmor::PeerHandle& peer) {
        return _sender.Send(Velmor::BundleMessageWrapper(message), message.GetDeliveryOptions(), peer);
    }

    void Forget(const Velmor::PeerHandle& peer) { _packets.CleanupPeerData(peer); }
    void Stop() { _packets.Stop(); }

private:
    const Velmor::ClientPacketSenderConfig _config{/*maxPacketSize=*/300, /*sendTickTimerMs=*/20,
                                                   /*baseBufferSize=*/64};
    const Velmor::BinarySerializer _serializer;
    Velmor::PacketBatchSender _packets;
    Velmor::VelmorSender _sender{_serializer, _packets, _config};
};

}  // namespace DevServer
