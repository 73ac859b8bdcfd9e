#include "client/network/batching/velmor_sender.h"

#include <fmt/core.h>

#include "client/network/batching/packet_info.h"
#include "framework/serialization/serialization_errors.h"

namespace Velmor {

int VelmorSender::Send(const ISerializable& message, DeliveryOptions options, const PeerHandle& peer) {
    PooledMemoryStream stream = _streamPool.Rent(typeid(message));
    _serializer.Serialize(message, stream);
    // Named here, where it is known what didn't fit: a room's snapshot that grows past this reaches nobody.
    if (stream.Length() > PacketInfo::kMaxMessageLength) {
        throw Base::ArgumentOutOfRangeError(fmt::format("{} of {} bytes doesn't fit a batch, so nobody gets it",
                                                        FullTypeName(typeid(message)), stream.Length()));
    }
    _packetSender.AddPacket(peer, options, Payload(stream.GetBuffer(), 0, stream.Length()));
    // Only what could be sent counts: one oversized message must not inflate every later buffer of its type.
    _streamPool.Return(stream, typeid(message));
    return stream.Length();
}

std::unique_ptr<IVelmorMessageSender> VelmorMessageSenderFactory::Create(IPacketSender& packetSender) {
    return std::make_unique<VelmorMessageSender>(std::make_unique<VelmorSender>(_serializer, packetSender, _config));
}

}  // namespace Velmor
