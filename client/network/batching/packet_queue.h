#pragma once

#include <deque>
#include <memory>

#include "client/network/batching/packet_info.h"

namespace Velmor {

/// The batches that wait for one peer, oldest first. Not thread-safe.
class IPacketQueue {
public:
    using Packets = std::deque<std::unique_ptr<PacketInfo>>;

    virtual ~IPacketQueue() = default;

    virtual int Count() const = 0;
    /// Null when the queue is empty.
    virtual std::unique_ptr<PacketInfo> TryDequeue() = 0;
    virtual void Clear() = 0;
    /// Only the last packet is ever joined, so messages leave in the order they came.
    virtual void Enqueue(DeliveryOptions options, Payload first, Payload second = {}) = 0;

    virtual Packets::const_iterator begin() const = 0;
    virtual Packets::const_iterator end() const = 0;
};

class PacketQueue final : public IPacketQueue {
public:
    explicit PacketQueue(int maxPacketSize) : _maxPacketSize(maxPacketSize) {}

    int Count() const override { return static_cast<int>(_packets.size()); }
    std::unique_ptr<PacketInfo> TryDequeue() override;
    void Clear() override { _packets.clear(); }
    void Enqueue(DeliveryOptions options, Payload first, Payload second = {}) override;

    Packets::const_iterator begin() const override { return _packets.begin(); }
    Packets::const_iterator end() const override { return _packets.end(); }

private:
    const int _maxPacketSize;
    Packets _packets;
};

}  // namespace Velmor
