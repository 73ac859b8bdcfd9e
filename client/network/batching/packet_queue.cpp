/*
 * Gathers one peer's messages into packets, filling the newest and handing out the oldest, even
 * when it still has room.
 */
#include "client/network/batching/packet_queue.h"

namespace Velmor {

std::unique_ptr<PacketInfo> PacketQueue::TryDequeue() {
    if (_packets.empty()) return nullptr;
    std::unique_ptr<PacketInfo> oldest = std::move(_packets.front());
    // Once out of the deque, a packet can't be joined by later messages while it is being sent.
    _packets.pop_front();
    return oldest;
}

void PacketQueue::Enqueue(DeliveryOptions options, Payload first, Payload second) {
    if (!_packets.empty() && _packets.back()->TryAppend(options, first, second)) return;
    _packets.push_back(std::make_unique<PacketInfo>(options, first, second, _maxPacketSize));
}

}  // namespace Velmor
