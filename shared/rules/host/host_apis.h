#pragma once

#include <cstdint>
#include <optional>

#include "base/guid.h"

namespace Velmor {
class MessageBase;
}

namespace Shared::Gameplay {

/// The host's side of a room. `Open` and `Close` say whether it may still receive players.
class IRoomContextApi {
public:
    virtual ~IRoomContextApi() = default;

    virtual Base::Guid GetRoomId() const = 0;
    virtual void KickPlayer(const Base::Guid& sessionId) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Dispose() = 0;
};

/// Delivers the room's messages. A message lives only for the call: serialize or clone it.
///
/// Calls come from the host's thread and from timer threads, under the room's lock. They must therefore never wait for
/// a lock that the host holds while it calls into the room.
class ISendManagerApi {
public:
    virtual ~ISendManagerApi() = default;

    virtual int Send(const Velmor::MessageBase& message, const Base::Guid& sessionId) = 0;
    virtual int SendToAll(const Velmor::MessageBase& message) = 0;
    virtual int SendToAll(const Velmor::MessageBase& message, const Base::Guid& exceptionSessionId) = 0;
};

/// The properties that the room was created with. The rules read only whole numbers.
class IRoomPropertiesContainerApi {
public:
    virtual ~IRoomPropertiesContainerApi() = default;

    virtual std::optional<int> GetRoomProperty(std::uint8_t key) const = 0;
};

class IMetaProviderApi {
public:
    virtual ~IMetaProviderApi() = default;
};

class IRequestSenderApi {
public:
    virtual ~IRequestSenderApi() = default;
};

namespace RoomProperty {
inline constexpr std::uint8_t GameParametersId = 1;
}

namespace JoinProperty {
inline constexpr std::uint8_t BackendId = 2;
/// Booster ids joined by "|".
inline constexpr std::uint8_t BoostersList = 102;
inline constexpr std::uint8_t PlayerId = 103;
inline constexpr std::uint8_t Nickname = 104;
}  // namespace JoinProperty

}  // namespace Shared::Gameplay
