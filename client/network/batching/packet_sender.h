#pragma once

#include <memory>

#include "client/network/batching/packet_info.h"
#include "framework/scheduling/task_scheduler.h"

namespace Velmor {

/// The far end of one connection.
class IPeerSender {
public:
    virtual ~IPeerSender() = default;

    /// Called on a timer thread, one packet at a time, and never under the packet sender's lock.
    virtual void Send(const IPacketInfo& packetInfo) = 0;
    virtual int Mtu() const = 0;
};

using PeerHandle = std::shared_ptr<IPeerSender>;

/// Change it only while nothing is being sent.
class IPacketSenderConfig {
public:
    virtual ~IPacketSenderConfig() = default;

    virtual int MaxPacketSize() const = 0;
    virtual void SetMaxPacketSize(int bytes) = 0;
    /// The first buffer for a type of message that hasn't been sent yet.
    virtual int BasePacketBufferSize() const = 0;
    virtual void SetBasePacketBufferSize(int bytes) = 0;
    virtual int SendTickTimeMs() const = 0;
    virtual void SetSendTickTimeMs(int milliseconds) = 0;
};

class ClientPacketSenderConfig final : public IPacketSenderConfig {
public:
    ClientPacketSenderConfig(int maxPacketSize, int sendTickTimerMs, int baseBufferSize)
        : _maxPacketSize(maxPacketSize), _sendTickTimeMs(sendTickTimerMs), _basePacketBufferSize(baseBufferSize) {}

    int MaxPacketSize() const override { return _maxPacketSize; }
    void SetMaxPacketSize(int bytes) override { _maxPacketSize = bytes; }
    int BasePacketBufferSize() const override { return _basePacketBufferSize; }
    void SetBasePacketBufferSize(int bytes) override { _basePacketBufferSize = bytes; }
    int SendTickTimeMs() const override { return _sendTickTimeMs; }
    void SetSendTickTimeMs(int milliseconds) override { _sendTickTimeMs = milliseconds; }

private:
    int _maxPacketSize;
    int _sendTickTimeMs;
    int _basePacketBufferSize;
};

/// Gathers messages into batches, and sends them all on a fixed tick. Safe from any thread.
class IPacketSender {
public:
    virtual ~IPacketSender() = default;

    /// Copies one message, which may come in two parts. While the sender is stopped it waits for the next start.
    virtual void AddPacket(const PeerHandle& peer, DeliveryOptions options, Payload first, Payload second = {}) = 0;
    /// Drops what waits for the peer, and lets go of it.
    virtual void CleanupPeerData(const PeerHandle& peer) = 0;

    /// Fails while it is running.
    virtual void Start(bool shortLiving) = 0;
    /// Drops whatever waits.
    virtual void Stop() = 0;

    // In packets.
    virtual int GetMaxQueueSIze() const = 0;
    virtual int GetAverageQueueSize() const = 0;
    virtual int GetKnownPeersCount() const = 0;
};

class PacketBatchSender final : public IPacketSender {
public:
    /// The config must outlive the sender. The scheduler logs what goes wrong in a tick.
    PacketBatchSender(ITaskSchedulerFactory& taskSchedulerFactory, const IPacketSenderConfig& config);
    ~PacketBatchSender() override { Stop(); }

    void AddPacket(const PeerHandle& peer, DeliveryOptions options, Payload first, Payload second = {}) override;
    void CleanupPeerData(const PeerHandle& peer) override;

    void Start(bool shortLiving) override;
    void Stop() override;

    int GetMaxQueueSIze() const override;
    int GetAverageQueueSize() const override;
    int GetKnownPeersCount() const override;

private:
    struct Queues;

    const IPacketSenderConfig& _config;
    const std::shared_ptr<ITaskScheduler> _taskScheduler;
    // Shared with the tick, which may be running when the sender is destroyed.
    const std::shared_ptr<Queues> _queues;
    PendingTaskHandle _sendTaskId;
};

}  // namespace Velmor
