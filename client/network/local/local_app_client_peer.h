#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "client/network/room/app_client_peer.h"
#include "client/network/room/message_pump.h"
#include "engine/scene/component.h"

namespace Velmor {
class ITaskScheduler;
}

namespace Code::Network {

/// The client peer of a single battle: the room runs in this process, and messages never become bytes.
///
/// The client's messages reach the room inside the call. The room's are copied into a queue, from any thread, and
/// dispatched in the physics step. Locks are taken in the order `_roomSync`, the room's own, `_queueSync`.
class LocalAppClientPeer final : public Engine::Component, public IAppClientPeer {
public:
    LocalAppClientPeer();
    ~LocalAppClientPeer() override;

    void Initialize(ClientPeerServices services) override;

    /// Builds the room and joins it without waiting. The address and port are only echoed.
    Base::Task<Velmor::JoinInfo> DirectConnectToGameServerToRandomRoom(int backendId, std::string gameServerAddress,
                                                                       std::uint16_t gameServerPort,
                                                                       int gameParametersId,
                                                                       JoiningPlayer player) override;
    // These three fail with `NotImplementedError`.
    Base::Task<Velmor::JoinInfo> JoinRoom(Velmor::PropertyDictionary matchMakingProperties,
                                          Velmor::PropertyDictionary joinGameProperties) override;
    Base::Task<Velmor::JoinInfo> DirectJoinGame(std::string gameServerAddress, std::uint16_t gameServerPort,
                                                std::uint16_t httpPort, JoiningPlayer player) override;
    Base::Task<Velmor::JoinInfo> DirectJoinGame(std::string gameServerAddress, std::uint16_t gameServerPort,
                                                Base::Guid roomId);
    /// Ends the room. What it has sent is still dispatched, and what is sent to it afterwards is dropped.
    void DisconnectFromRoom() override;

    Base::Guid RegisterHandler(const Velmor::MessageType& type, Velmor::MessageCallback handler,
                               bool callOnce) override;
    void UnregisterOperationHandler(Base::Guid handlerId) override { _handlers->UnregisterOperationHandler(handlerId); }
    void SendEvent(const Velmor::EventBase& eve) override { HandToRoom(eve); }
    Base::Task<Response> Request(const Velmor::RequestBase& request, const Velmor::MessageType& responseType) override;

    Base::Task<int> Ping(std::string, std::uint16_t, int) override { return Base::Completed(0); }
    int GetRtt() const override { return 0; }
    int GetPing() const { return 0; }

    void Destroy() override { GetNode().Destroy(); }

private:
    struct Room;

    void FixedUpdate() override;
    void OnDestroy() override { EndRoom(); }

    void HandToRoom(const Velmor::MessageBase& message);
    void EndRoom();
    void Enqueue(const Velmor::MessageBase& message);
    std::unique_ptr<Velmor::MessageBase> Dequeue();

    ClientPeerServices _services;
    std::shared_ptr<Velmor::ITaskScheduler> _taskScheduler;
    std::optional<MessagePump> _pump;
    const std::shared_ptr<Velmor::MessageHandler> _handlers = std::make_shared<Velmor::MessageHandler>();
    Velmor::PendingRequests _pendingRequests{_handlers};

    std::mutex _queueSync;
    std::deque<std::unique_ptr<Velmor::MessageBase>> _messageQueue;

    // Last, so that the room ends before all that it uses.
    std::mutex _roomSync;
    std::unique_ptr<Room> _room;
};

}  // namespace Code::Network
