/*
 * Serves a room whose only player is local: outgoing messages are passed to a callback or dropped
 * by comparing session ids, and the game parameters id is the one property it can look up.
 */
#include "client/network/local/local_room_host.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "client/network/room/session_provider.h"

namespace Code::Network {

int SendManagerApi::Send(const Velmor::MessageBase& message, const Base::Guid& sessionId) {
    if (sessionId == _currentSessionProvider.SessionId()) _processMessageAction(message);
    // The result is 1 even when the message was dropped.
    return 1;
}

int SendManagerApi::SendToAll(const Velmor::MessageBase& message) {
    _processMessageAction(message);
    return 1;
}

int SendManagerApi::SendToAll(const Velmor::MessageBase& message, const Base::Guid& exceptionSessionId) {
    // Excluding the local session leaves nobody to tell.
    if (exceptionSessionId != _currentSessionProvider.SessionId()) _processMessageAction(message);
    return 1;
}

std::optional<int> RoomPropertiesContainerApi::GetRoomProperty(std::uint8_t key) const {
    if (key == Shared::Gameplay::RoomProperty::GameParametersId) return _gameParametersId;
    throw Base::ArgumentError(fmt::format("An in-process room has no property {}", key));
}

}  // namespace Code::Network
