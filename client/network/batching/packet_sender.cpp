/*
 * Collects messages in one queue per peer and empties the queues from a repeating scheduled task.
 * `AddPacket` fills them under `Sync`; `Flush` takes packets out under the same lock but sends
 * them after releasing it. Queues and locks live in a shared object to which the task holds only a
 * weak reference.
 */
#include "client/network/batching/packet_sender.h"

#include <algorithm>
#include <mutex>

#include "base/ordered_map.h"
#include "client/network/batching/packet_queue.h"

namespace Velmor {

struct PacketBatchSender::Queues {
    // Never held across a send, which may be slow: whoever adds a packet meanwhile may hold a room's lock.
    std::recursive_mutex Sync;
    // The keys own their peers, so a peer stays alive here until `CleanupPeerData` or `Stop` lets
    // go of it.
    Base::OrderedMap<PeerHandle, std::unique_ptr<IPacketQueue>> PeerToPackets;
    /// Held by the tick that sends. One that finds it held returns at once, so a slow send holds one thread.
    std::mutex Sending;

    /// An error ends the tick and loses its packet; the others wait for the next.
    void Flush() {
        const std::unique_lock sending(Sending, std::try_to_lock);
        if (!sending) return;
        for (const PeerHandle& peer : Peers()) {
            while (const auto packet = TryDequeue(peer)) peer->Send(*packet);
        }
    }

    // A copy, so peers may come and go while the tick sends. One added after the copy waits for
    // the next tick.
    std::vector<PeerHandle> Peers() {
        const std::scoped_lock lock(Sync);
        return PeerToPackets.Keys();
    }

    // The peer is looked up afresh for each packet, because its queue may have been dropped during
    // the last send. The caller owns the packet it gets, whatever then happens to the queue.
    std::unique_ptr<PacketInfo> TryDequeue(const PeerHandle& peer) {
        const std::scoped_lock lock(Sync);
        const auto* queue = PeerToPackets.Find(peer);
        return queue ? (*queue)->TryDequeue() : nullptr;
    }
};

PacketBatchSender::PacketBatchSender(ITaskSchedulerFactory& taskSchedulerFactory, const IPacketSenderConfig& config)
    : _config(config), _taskScheduler(taskSchedulerFactory.GetTaskScheduler()), _queues(std::make_shared<Queues>()) {}

void PacketBatchSender::AddPacket(const PeerHandle& peer, DeliveryOptions options, Payload first, Payload second) {
    if (!peer) throw Base::ArgumentError("There is no peer to send to");
    const std::scoped_lock lock(_queues->Sync);
    std::unique_ptr<IPacketQueue>& queue = _queues->PeerToPackets[peer];
    // The size limit is read when the queue is made, so a later change in the config doesn't reach
    // queues that already exist.
    if (!queue) queue = std::make_unique<PacketQueue>(_config.MaxPacketSize());
    queue->Enqueue(options, first, second);
}

void PacketBatchSender::CleanupPeerData(const PeerHandle& peer) {
    const std::scoped_lock lock(_queues->Sync);
    _queues->PeerToPackets.Remove(peer);
}

void PacketBatchSender::Start(bool shortLiving) {
    const std::scoped_lock lock(_queues->Sync);
    if (_sendTaskId) throw Base::InvalidOperationError("PacketSender already started");
    _sendTaskId = _taskScheduler->ScheduleOnInterval(WeakAction(std::weak_ptr(_queues), &Queues::Flush), 0,
                                                     _config.SendTickTimeMs(), shortLiving);
}

// Doesn't wait on `Sending`: a tick in progress may still finish the packet in its hands, but what
// was queued is gone. Resetting the id is what allows another `Start`.
void PacketBatchSender::Stop() {
    const std::scoped_lock lock(_queues->Sync);
    _taskScheduler->RemoveAll();
    _sendTaskId.reset();
    _queues->PeerToPackets.Clear();
}

int PacketBatchSender::GetMaxQueueSIze() const {
    const std::scoped_lock lock(_queues->Sync);
    int longest = 0;
    for (const auto& [peer, queue] : _queues->PeerToPackets) longest = std::max(longest, queue->Count());
    return longest;
}

int PacketBatchSender::GetAverageQueueSize() const {
    const std::scoped_lock lock(_queues->Sync);
    int total = 0;
    for (const auto& [peer, queue] : _queues->PeerToPackets) total += queue->Count();
    // `GetKnownPeersCount` locks `Sync` again on this thread, which the recursive mutex allows.
    // Peers with empty queues count too, and the result rounds down: 7 packets over 2 peers give
    // 3. Without peers the divisor is 1, giving 0.
    return total / std::max(GetKnownPeersCount(), 1);
}

int PacketBatchSender::GetKnownPeersCount() const {
    const std::scoped_lock lock(_queues->Sync);
    return static_cast<int>(_queues->PeerToPackets.size());
}

}  // namespace Velmor
