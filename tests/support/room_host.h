/*
 * Plays the server around a GameplayBridge: it passes the joins, departures and messages of
 * numbered clients in, and hands whatever the bridge sends to one Deliver callback. Each message
 * comes with an Audience, which tells the callback which clients it is for. Call Start before the
 * clients join, since it sets the game parameters the bridge can ask for.
 */
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "framework/messages/message.h"
#include "framework/scheduling/task_scheduler.h"
#include "shared/rules/gameplay_bridge.h"

namespace Testing {

/// The session of a numbered client.
inline Base::Guid SessionOf(int client) {
    // The low two bytes of the number come first, then a fixed mark that keeps client 0 from
    // having an all-zero session. Client 300 gives 0x2c, 0x01, 0xcc. Numbers that are 65536 apart
    // share a session.
    return Base::Guid{{static_cast<std::uint8_t>(client), static_cast<std::uint8_t>(client >> 8), 0xcc}};
}

/// Whom the room meant a message for.
struct Audience {
    // When set, it decides alone and Except is not looked at.
    std::optional<Base::Guid> Only;
    std::optional<Base::Guid> Except;

    // With neither set, an empty Except differs from every session, so everyone is included. With
    // Except set to client 2's session, client 2 is left out and client 3 is included.
    bool Includes(int client) const { return Only ? Only == SessionOf(client) : Except != SessionOf(client); }
};

/// Hosts one room without a network, for tests, fuzzing and benchmarks. Its clients are known by number.
class RoomHost final : Shared::Gameplay::IRoomContextApi,
                       Shared::Gameplay::ISendManagerApi,
                       Shared::Gameplay::IRoomPropertiesContainerApi {
public:
    /// Runs under the room's lock.
    using Deliver = std::function<void(const Velmor::MessageBase&, const Audience&)>;

    // The bridge keeps working with the callback and the scheduler, so both are declared before it
    // and outlive it on destruction.
    RoomHost(Velmor::IVelmorLogger& logger, Shared::Data::IStorageContainer& storage, Deliver deliver)
        : _deliver(std::move(deliver)), _scheduler(logger), _bridge(logger, *this, *this, *this, _scheduler, storage) {}

    Shared::Gameplay::IGameplayBridge& Bridge() { return _bridge; }
    bool IsOpen() const { return _isOpen; }

    void Start(std::optional<int> gameParametersId = 1) {
        // Stored before the bridge starts, because GetRoomProperty answers from it. An empty value
        // plays a room that was created without the property.
        _gameParametersId = gameParametersId;
        _bridge.Start();
    }

    void Join(int client, std::string boosters = "") {
        namespace Key = Shared::Gameplay::JoinProperty;
        // Client 3 joins as "id-3" with the nickname "Player 3" and the number 3 as its backend
        // id.
        _bridge.ProcessNewPlayer(SessionOf(client), {{Key::BackendId, client},
                                                     {Key::BoostersList, std::move(boosters)},
                                                     {Key::PlayerId, fmt::format("id-{}", client)},
                                                     {Key::Nickname, fmt::format("Player {}", client)}});
    }
    void Leave(int client) { _bridge.ProcessPlayerDisconnected(SessionOf(client), {}); }
    void Receive(int client, const Velmor::MessageBase& message) { _bridge.ProcessMessage(message, SessionOf(client)); }

private:
    Base::Guid GetRoomId() const override { return {}; }
    // Nothing is done about a kick here; a test that wants the client's connection to end calls
    // Leave.
    void KickPlayer(const Base::Guid&) override {}
    void Open() override { _isOpen = true; }
    void Close() override { _isOpen = false; }
    void Dispose() override {}

    int Send(const Velmor::MessageBase& message, const Base::Guid& session) override {
        return Post(message, {.Only = session});
    }
    int SendToAll(const Velmor::MessageBase& message) override { return Post(message, {}); }
    int SendToAll(const Velmor::MessageBase& message, const Base::Guid& session) override {
        return Post(message, {.Except = session});
    }
    // All three ways to send end here. The callback runs before the send returns, on the sender's
    // thread, so a callback that blocks holds up the room.
    int Post(const Velmor::MessageBase& message, const Audience& audience) {
        _deliver(message, audience);
        return 0;
    }

    std::optional<int> GetRoomProperty(std::uint8_t key) const override {
        return key == Shared::Gameplay::RoomProperty::GameParametersId ? _gameParametersId : std::nullopt;
    }

    const Deliver _deliver;
    std::optional<int> _gameParametersId;
    // Atomic because the scheduler's threads can open or close the room while a test reads it.
    std::atomic<bool> _isOpen = false;
    Velmor::TaskScheduler _scheduler;
    Shared::Gameplay::GameplayBridge _bridge;
};

}  // namespace Testing
