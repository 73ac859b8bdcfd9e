#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "client/network/room/app_client_peer.h"
#include "client/network/room/message_pump.h"
#include "engine/scene/component.h"

namespace Velmor {
class IVelmorClientPeer;
}

namespace Code::Network {

/// The client peer of a room on a game server. It owns one of the framework's peers, and dispatches what that has
/// received in the physics step.
class AppClientPeer final : public Engine::Component, public IAppClientPeer {
public:
    void Initialize(ClientPeerServices services) override;

    Base::Task<Velmor::JoinInfo> JoinRoom(Velmor::PropertyDictionary matchMakingProperties,
                                          Velmor::PropertyDictionary joinGameProperties) override;
    Base::Task<Velmor::JoinInfo> DirectConnectToGameServerToRandomRoom(int backendId, std::string gameServerAddress,
                                                                       std::uint16_t gameServerPort,
                                                                       int gameParametersId,
                                                                       JoiningPlayer player) override;
    Base::Task<Velmor::JoinInfo> DirectJoinGame(std::string gameServerAddress, std::uint16_t gameServerPort,
                                                std::uint16_t httpPort, JoiningPlayer player) override;
    /// Joins a room that exists, as a player of the route's backend.
    Base::Task<Velmor::JoinInfo> DirectJoinGame(std::string gameServerAddress, std::uint16_t gameServerPort,
                                                Base::Guid roomId);
    void DisconnectFromRoom() override;

    Base::Guid RegisterHandler(const Velmor::MessageType& type, Velmor::MessageCallback handler,
                               bool callOnce) override;
    void UnregisterOperationHandler(Base::Guid handlerId) override;
    void SendEvent(const Velmor::EventBase& eve) override;
    Base::Task<Response> Request(const Velmor::RequestBase& request, const Velmor::MessageType& responseType) override;

    Base::Task<int> Ping(std::string address, std::uint16_t port, int timeoutMs) override;
    int GetRtt() const override;
    /// One way.
    int GetPing() const;

    void Destroy() override { GetNode().Destroy(); }

private:
    void FixedUpdate() override;
    void OnDestroy() override;

    void WatchForDisconnects();
    Velmor::IVelmorClientPeer& ClientPeer() const { return Base::Required(_clientPeer, "The framework's peer"); }
    Base::Guid SessionId() const;

    ClientPeerServices _services;
    std::shared_ptr<Velmor::IVelmorClientPeer> _clientPeer;
    std::optional<MessagePump> _pump;
    Base::Connection _disconnected;
    /// Makes events from several threads leave one at a time.
    std::mutex _queueSync;
    // Shared with the disconnect handler, which runs on the socket's thread.
    const std::shared_ptr<std::atomic<bool>> _isSelfDisconnect = std::make_shared<std::atomic<bool>>();
};

}  // namespace Code::Network
