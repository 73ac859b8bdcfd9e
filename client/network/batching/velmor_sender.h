#pragma once

#include <memory>

#include "client/network/batching/packet_sender.h"
#include "framework/messages/message.h"
#include "framework/pooling/stream_pool.h"

// The classes here refer to their serializer, packet sender and config, which must outlive them.

namespace Velmor {

/// Serializes messages into a packet sender's queues. Safe from any thread.
class IVelmorSender {
public:
    virtual ~IVelmorSender() = default;

    /// Returns the message's length. When it fails, nothing has been queued.
    virtual int Send(const ISerializable& message, DeliveryOptions options, const PeerHandle& peer) = 0;
    virtual void CleanupPeerData(const PeerHandle& peer) = 0;
};

class VelmorSender final : public IVelmorSender {
public:
    VelmorSender(const ISerializer& serializer, IPacketSender& packetSender, const IPacketSenderConfig& config)
        : _serializer(serializer), _packetSender(packetSender), _streamPool(config.BasePacketBufferSize()) {}

    int Send(const ISerializable& message, DeliveryOptions options, const PeerHandle& peer) override;
    void CleanupPeerData(const PeerHandle& peer) override { _packetSender.CleanupPeerData(peer); }

private:
    const ISerializer& _serializer;
    IPacketSender& _packetSender;
    const VelmorStreamPool _streamPool;
};

/// Sends each message with the delivery options of its class.
class IVelmorMessageSender {
public:
    virtual ~IVelmorMessageSender() = default;

    virtual int Send(const MessageBase& message, const PeerHandle& peer) = 0;
    virtual void CleanupPeerData(const PeerHandle& peer) = 0;
};

class VelmorMessageSender final : public IVelmorMessageSender {
public:
    explicit VelmorMessageSender(std::unique_ptr<IVelmorSender> sender) : _sender(std::move(sender)) {}

    int Send(const MessageBase& message, const PeerHandle& peer) override {
        return _sender->Send(message, message.GetDeliveryOptions(), peer);
    }
    void CleanupPeerData(const PeerHandle& peer) override { _sender->CleanupPeerData(peer); }

private:
    const std::unique_ptr<IVelmorSender> _sender;
};

class IVelmorMessageSenderFactory {
public:
    virtual ~IVelmorMessageSenderFactory() = default;

    virtual std::unique_ptr<IVelmorMessageSender> Create(IPacketSender& packetSender) = 0;
};

class VelmorMessageSenderFactory final : public IVelmorMessageSenderFactory {
public:
    VelmorMessageSenderFactory(const ISerializer& serializer, const IPacketSenderConfig& config)
        : _serializer(serializer), _config(config) {}

    std::unique_ptr<IVelmorMessageSender> Create(IPacketSender& packetSender) override;

private:
    const ISerializer& _serializer;
    const IPacketSenderConfig& _config;
};

}  // namespace Velmor
