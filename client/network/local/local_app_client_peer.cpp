/*
 * Runs a one-player battle room inside the client process behind the peer interface. Connecting
 * builds a `Room`, starts its bridge, adds the local player and only then publishes it in `_room`.
 * Client messages go through `HandToRoom` into the bridge, while the room's own come back through
 * `Enqueue` and wait for `FixedUpdate` to hand them to the handlers. `Initialize` has to come
 * before connecting, because the room is built from the services and the scheduler stored there.
 */
#include "client/network/local/local_app_client_peer.h"

#include "client/network/local/local_room_host.h"
#include "client/network/peer/client_status.h"
#include "client/network/room/app_client_peer_config.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/room/session_provider.h"
#include "framework/rooms/join_info.h"
#include "framework/scheduling/task_scheduler.h"
#include "shared/rules/gameplay_bridge.h"

namespace Code::Network {

using namespace Velmor;

namespace {

// The task comes back already failed, so the caller meets the error when it takes the result, not
// in the call itself.
Base::Task<JoinInfo> NotImplemented() {
    const Base::CompletionSource<JoinInfo> join;
    join.TrySetError(Base::NotImplementedError());
    return join.GetTask();
}

}  // namespace

/// The rules and their host. Destroying it ends the room, and waits for a task of it that is running.
struct LocalAppClientPeer::Room {
    // The send callback holds a plain pointer to the peer, so the peer must outlive the room.
    Room(LocalAppClientPeer& peer, int gameParametersId)
        : Properties(gameParametersId),
          SendManager(*peer._services.SessionProvider, std::bind_front(&LocalAppClientPeer::Enqueue, &peer)),
          Bridge(*peer._services.Logger, Properties, SendManager, Context, *peer._taskScheduler,
                 *peer._services.StorageContainer) {}
    ~Room() { Bridge.Cleanup(); }

    RoomPropertiesContainerApi Properties;
    SendManagerApi SendManager;
    RoomContextApi Context{Base::Guid::NewGuid()};
    // Declared last because its constructor is given the three members above, and members are
    // built in declaration order.
    Shared::Gameplay::GameplayBridge Bridge;
};

// The constructor and destructor are defined here because `std::unique_ptr<Room>` needs the
// complete `Room`, which the header only declares.
LocalAppClientPeer::LocalAppClientPeer() = default;

LocalAppClientPeer::~LocalAppClientPeer() = default;

void LocalAppClientPeer::Initialize(ClientPeerServices services) {
    _services = std::move(services);
    _taskScheduler = _services.TaskSchedulerFactory->GetTaskScheduler();
    _pump.emplace(GetClock(), *_services.Logger, _services.Config->ReceiveRate());
}

Base::Task<JoinInfo> LocalAppClientPeer::DirectConnectToGameServerToRandomRoom(int backendId,
                                                                               std::string gameServerAddress,
                                                                               std::uint16_t gameServerPort,
                                                                               int gameParametersId,
                                                                               JoiningPlayer player) {
    // The earlier room is gone before the next is built, so two rooms never feed the queue at
    // once.
    EndRoom();
    auto room = std::make_unique<Room>(*this, gameParametersId);
    room->Bridge.Start();
    room->Bridge.ProcessNewPlayer(_services.SessionProvider->SessionId(), player.JoinProperties(backendId));
    // Read before the move below, which leaves `room` null.
    const Base::Guid roomId = room->Context.GetRoomId();
    {
        const std::scoped_lock lock(_roomSync);
        _room = std::move(room);
    }

    // Told after `_roomSync` is released: a listener that sends a message at once takes that mutex
    // itself.
    _services.StatusListener->OnStatusChanged(VelmorClientStatus::Offline, VelmorClientStatus::InRoom);
    co_return JoinInfo(std::move(gameServerAddress), gameServerPort, roomId, JoinStatus::RoomIsReady,
                       /*currentPlayers=*/1, /*maxPlayers=*/1);
}

Base::Task<JoinInfo> LocalAppClientPeer::JoinRoom(PropertyDictionary, PropertyDictionary) {
    return NotImplemented();
}

Base::Task<JoinInfo> LocalAppClientPeer::DirectJoinGame(std::string, std::uint16_t, std::uint16_t, JoiningPlayer) {
    return NotImplemented();
}

Base::Task<JoinInfo> LocalAppClientPeer::DirectJoinGame(std::string, std::uint16_t, Base::Guid) {
    return NotImplemented();
}

void LocalAppClientPeer::DisconnectFromRoom() {
    EndRoom();
    _services.ConnectionStatusProvider->OnDisconnectedFromRoom().Raise();
}

Base::Guid LocalAppClientPeer::RegisterHandler(const MessageType& type, MessageCallback handler, bool callOnce) {
    return _handlers->RegisterHandler(type, std::move(handler), callOnce);
}

Base::Task<IRoomChannel::Response> LocalAppClientPeer::Request(const RequestBase& request,
                                                               const MessageType& responseType) {
    // The wait is set up before the request goes out, because the room handles it inside the call
    // and may queue its reply before `HandToRoom` returns.
    Base::Task<Response> response = _pendingRequests.Expect(responseType);
    HandToRoom(request);
    return response;
}

void LocalAppClientPeer::FixedUpdate() {
    // The pump is empty until `Initialize` has run.
    if (!_pump) return;
    _pump->RunIfDue([this] {
        while (const auto message = Dequeue()) _handlers->ProcessMessage(*message);
    });
}

void LocalAppClientPeer::HandToRoom(const MessageBase& message) {
    if (!_services.CheckInRoom()) return;
    // The status stays `InRoom` after leaving, but a battle that is over must not go on to be won.
    const std::scoped_lock lock(_roomSync);
    // The lock is held for the whole call so that `EndRoom` on another thread cannot destroy the
    // bridge under it. The mutex is not recursive, which is one reason replies are queued: a
    // handler run from here could not disconnect.
    if (_room) _room->Bridge.ProcessMessage(message, _services.SessionProvider->SessionId());
}

void LocalAppClientPeer::EndRoom() {
    const std::scoped_lock lock(_roomSync);
    _room.reset();
}

void LocalAppClientPeer::Enqueue(const MessageBase& message) {
    std::unique_ptr<MessageBase> copy = message.Clone();
    const std::scoped_lock lock(_queueSync);
    _messageQueue.push_back(std::move(copy));
}

std::unique_ptr<MessageBase> LocalAppClientPeer::Dequeue() {
    const std::scoped_lock lock(_queueSync);
    // Null ends the loop in `FixedUpdate`.
    if (_messageQueue.empty()) return nullptr;
    std::unique_ptr<MessageBase> message = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    return message;
}

}  // namespace Code::Network
