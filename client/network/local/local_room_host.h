#pragma once

#include <functional>

#include "shared/rules/host/host_apis.h"

namespace Code::Network {

class ICurrentSessionProvider;

/// A room's identity. In process there is nobody to kick or to keep out.
class RoomContextApi final : public Shared::Gameplay::IRoomContextApi {
public:
    explicit RoomContextApi(Base::Guid roomId) : _roomId(roomId) {}

    Base::Guid GetRoomId() const override { return _roomId; }
    void KickPlayer(const Base::Guid&) override {}
    void Open() override {}
    void Close() override {}
    void Dispose() override {}

private:
    const Base::Guid _roomId;
};

/// Passes on what the room sends to the one local player, and drops what it sends to anyone else.
class SendManagerApi final : public Shared::Gameplay::ISendManagerApi {
public:
    using Deliver = std::function<void(const Velmor::MessageBase&)>;

    SendManagerApi(const ICurrentSessionProvider& currentSessionProvider, Deliver processMessageAction)
        : _currentSessionProvider(currentSessionProvider), _processMessageAction(std::move(processMessageAction)) {}

    int Send(const Velmor::MessageBase& message, const Base::Guid& sessionId) override;
    int SendToAll(const Velmor::MessageBase& message) override;
    int SendToAll(const Velmor::MessageBase& message, const Base::Guid& exceptionSessionId) override;

private:
    const ICurrentSessionProvider& _currentSessionProvider;
    const Deliver _processMessageAction;
};

/// Knows the game parameters alone; any other key raises `ArgumentError`.
class RoomPropertiesContainerApi final : public Shared::Gameplay::IRoomPropertiesContainerApi {
public:
    explicit RoomPropertiesContainerApi(int gameParametersId) : _gameParametersId(gameParametersId) {}

    std::optional<int> GetRoomProperty(std::uint8_t key) const override;

private:
    const int _gameParametersId;
};

}  // namespace Code::Network
