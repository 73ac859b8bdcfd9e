#include "client/network/batching/velmor_sender.h"

namespace Velmor {

int VelmorSender::Send(const ISerializable& message, DeliveryOptions options, const PeerHandle& peer) {
    PooledMemoryStream stream = _streamPool.Rent(typeid(message));
    _serializer.Serialize(message, stream);
    _packetSender.AddPacket(peer, options, Payload(stream.GetBuffer(), 0, stream.Length()));
    // Only what could be sent counts: one oversized message must not inflate every later buffer of its type.
    _streamPool.Return(stream, typeid(message));
    return stream.Length();
}

std::unique_ptr<IVelmorMessageSender> VelmorMessageSenderFactory::Create(IPacketSender& packetSender) {
    return std::make_unique<VelmorMessageSender>(std::make_unique<VelmorSender>(_serializer, packetSender, _config));
}

}  // namespace Velmor
