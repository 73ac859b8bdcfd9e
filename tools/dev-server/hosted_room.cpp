#include "tools/dev-server/hosted_room.h"

#include <algorithm>

namespace DevServer {

using namespace Shared::Gameplay;
using namespace Velmor;

HostedRoom::HostedRoom(const Services& services, Base::Guid roomId, int gameParametersId)
    : _roomId(roomId),
      _gameParametersId(gameParametersId),
      _outbox(services.Outbox),
      _scheduler(services.Schedulers.GetTaskScheduler()),
      _bridge(services.Logger, *this, *this, *this, *_scheduler, services.Storage) {
    try {
        _bridge.Start();
    } catch (...) {
        _bridge.Cleanup();
        throw;
    }
}

HostedRoom::~HostedRoom() {
    _bridge.Cleanup();
}

bool HostedRoom::Admits(const PropertyDictionary& joinProperties) const {
    const std::optional<std::string> playerId = GetString(joinProperties, JoinProperty::PlayerId);
    const auto isSamePlayer = [&](const auto& entry) { return playerId && entry.second.PlayerId == playerId; };
    const std::scoped_lock lock(_membersMutex);
    return _isOpen && std::ranges::none_of(_members, isSamePlayer);
}

void HostedRoom::Join(const Base::Guid& sessionId, PeerHandle peer, const PropertyDictionary& joinProperties) {
    {
        const std::scoped_lock lock(_membersMutex);
        _members.Add(sessionId, {std::move(peer), GetString(joinProperties, JoinProperty::PlayerId)});
    }
    const bool wasOpen = _isOpen;
    try {
        _bridge.ProcessNewPlayer(sessionId, joinProperties);
    } catch (...) {
        RemoveMember(sessionId);
        // The rules may have closed the room for a last player who never came.
        _isOpen = wasOpen;
        throw;
    }
}

void HostedRoom::Leave(const Base::Guid& sessionId, const Payload& reason) {
    RemoveMember(sessionId);
    _bridge.ProcessPlayerDisconnected(sessionId, reason);
}

int HostedRoom::Send(const MessageBase& message, const Base::Guid& sessionId) {
    const std::scoped_lock lock(_membersMutex);
    const Member* member = _members.Find(sessionId);
    return member ? _outbox.SendRoomMessage(message, member->Peer) : 0;
}

int HostedRoom::SendToAll(const MessageBase& message, const Base::Guid& exceptionSessionId) {
    const std::scoped_lock lock(_membersMutex);
    int length = 0;
    for (const auto& [sessionId, member] : _members) {
        if (sessionId != exceptionSessionId) length = _outbox.SendRoomMessage(message, member.Peer);
    }
    return length;
}

std::optional<int> HostedRoom::GetRoomProperty(std::uint8_t key) const {
    return key == RoomProperty::GameParametersId ? std::optional(_gameParametersId) : std::nullopt;
}

void HostedRoom::RemoveMember(const Base::Guid& sessionId) {
    const std::scoped_lock lock(_membersMutex);
    _members.Remove(sessionId);
}

}  // namespace DevServer
