/*
 * Stores the last reported status under a mutex, and raises the disconnect signal when a
 * connection ends or a join fails. An empty status, as after Reset, counts as not in a room.
 */
#include "client/network/room/connection_status_provider.h"

namespace Code::Network {

using Velmor::VelmorClientStatus;

void ConnectionStatusProvider::Reset() {
    const std::scoped_lock lock(_mutex);
    _connectionStatus.reset();
}

bool ConnectionStatusProvider::IsConnectedToRoom() const {
    const auto status = GetStatus();
    return status && status->Status == VelmorClientStatus::InRoom;
}

void ConnectionStatusProvider::OnStatusChanged(VelmorClientStatus /*prevStatus*/, VelmorClientStatus newStatus) {
    {
        const std::scoped_lock lock(_mutex);
        _connectionStatus = Velmor::VelmorConnectionStatus{.Status = newStatus};
    }
    // The lock is released by now: a handler that asks IsConnectedToRoom would otherwise block on
    // its own thread. It also sees the new status already.
    if (newStatus == VelmorClientStatus::Disconnected || newStatus == VelmorClientStatus::JoinFailed) {
        _onDisconnectedFromRoom.Raise();
    }
}

std::optional<Velmor::VelmorConnectionStatus> ConnectionStatusProvider::GetStatus() const {
    const std::scoped_lock lock(_mutex);
    return _connectionStatus;
}

}  // namespace Code::Network
