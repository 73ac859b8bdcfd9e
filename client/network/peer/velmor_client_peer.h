#pragma once

#include "client/network/peer/client_peer_config.h"
#include "client/network/peer/joining_peer.h"
#include "client/network/peer/pending_requests.h"
#include "client/network/peer/request_sender.h"
#include "client/network/peer/route.h"

namespace Velmor {

/// The framework's client: it joins a room on a game server, and carries the game's messages there and back.
///
/// Safe from any thread, and from its own handlers, which may also let go of it. Destroying it closes the connection
/// without a word to its subscribers, and cancels the joins, requests and pings that are pending.
class IVelmorClientPeer {
public:
    using Response = PendingRequests::Response;

    virtual ~IVelmorClientPeer() = default;

    /// Raised by every `Disconnect`, and on the socket's thread for a lost connection, where a handler must not wait
    /// for a thread that uses this peer.
    virtual const DisconnectSignal& OnDisconnected() const = 0;
    // Only for a lost connection, just before `OnDisconnected`.
    virtual const DisconnectSignal& OnDisconnectedFromMmServer() const = 0;
    virtual const DisconnectSignal& OnDisconnectedFromGameServer() const = 0;

    /// The transport alone: no status, no authorization.
    virtual void Connect(const std::string& address, std::uint16_t port) = 0;
    /// Reports no status. A pending join is left to its time-out.
    virtual void Disconnect() = 0;

    // A refusal or a lost connection raises `VelmorClientException`, and 30 seconds without an outcome cancel the join.
    // Either way the caller has to disconnect.
    virtual Base::Task<JoinInfo> JoinGame(const std::string& matchMakerAddress, std::uint16_t matchMakerPort,
                                          Base::Guid sessionId, PropertyDictionary matchMakingProperties,
                                          PropertyDictionary joinGameProperties) = 0;
    virtual Base::Task<JoinInfo> DirectConnectToGameServerToRandomRoom(const std::string& gameServerAddress,
                                                                       std::uint16_t gameServerPort,
                                                                       Base::Guid sessionId,
                                                                       PropertyDictionary roomProperties,
                                                                       PropertyDictionary joinGameProperties) = 0;
    /// An empty `roomId` asks for a random room.
    virtual Base::Task<JoinInfo> DirectConnectToGameServer(const std::string& gameServerAddress,
                                                           std::uint16_t gameServerPort, Base::Guid sessionId,
                                                           Base::Guid roomId,
                                                           PropertyDictionary joinGameProperties) = 0;

    // Game messages.

    template <class T>
    Base::Guid RegisterOperationHandler(std::function<void(const T&)> handler, bool callOnce = false) {
        return RegisterHandler(MessageType::Of<T>(), CallbackOf(std::move(handler)), callOnce);
    }
    virtual void UnregisterOperationHandler(Base::Guid id) = 0;
    /// An error is logged, not raised.
    virtual void SendEvent(const MessageBase& eve) = 0;
    /// The request goes out with the join's session. `PendingRequests` tells how it ends.
    template <class TResponse>
    Base::Task<TResponse> SendRequest(const RequestBase& request) {
        return AwaitResponse<TResponse>(_tasks, Request(request, MessageType::Of<TResponse>()));
    }
    // The two templates above, with their classes as values.
    virtual Base::Guid RegisterHandler(const MessageType& type, MessageCallback handler, bool callOnce) = 0;
    virtual Base::Task<Response> Request(const RequestBase& request, const MessageType& responseType) = 0;

    /// Dispatches everything that has been received, on this thread. Errors are logged.
    virtual void ProcessMessages() = 0;

    template <class T>
    Base::Task<T> SendWebRequest(const std::string& url, const HttpRequestBase& request) {
        return RequestSender().SendRequest<T>(url, request);
    }
    template <class T>
    void SendWebRequest(const std::string& url, const HttpRequestBase& request,
                        std::function<void(const T&)> callback) {
        RequestSender().SendRequest<T>(url, request, std::move(callback));
    }

    /// Milliseconds until a connection stands, and at least `timeoutMs` if none does. It ends with `Disconnect`. Each
    /// ping has a connection of its own, so several may run at once.
    virtual Base::Task<int> Ping(const std::string& address, std::uint16_t port, int timeoutMs) = 0;
    Base::Task<int> Ping(const Route& route, int timeoutMs) {
        return Ping(route.MatchMakerAddress, route.MatchMakerPort, timeoutMs);
    }

    virtual VelmorClientStatus GetStatus() const = 0;
    /// Received packets that wait for `ProcessMessages`.
    virtual int GetMessagesCountInQueue() const = 0;
    virtual int GetRtt() const = 0;
    virtual int GetPing() const = 0;
    virtual int GetMtu() const = 0;

protected:
    virtual IRequestSender& RequestSender() const = 0;

    Base::TaskScope _tasks;
};

class VelmorClientPeer final : public IVelmorClientPeer, public JoiningPeer {
public:
    static constexpr std::chrono::seconds JoinGameTimeout{30};

    /// `listener` may be null.
    static std::shared_ptr<VelmorClientPeer> Create(PeerServices services,
                                                    std::shared_ptr<IVelmorClientPeerListener> listener,
                                                    const IVelmorClientPeerConfig& config);
    VelmorClientPeer(Key, PeerServices services, std::shared_ptr<IVelmorClientPeerListener> listener,
                     const IVelmorClientPeerConfig& config);

    const DisconnectSignal& OnDisconnected() const override { return _onDisconnected; }
    const DisconnectSignal& OnDisconnectedFromMmServer() const override { return _onDisconnectedFromMmServer; }
    const DisconnectSignal& OnDisconnectedFromGameServer() const override { return _onDisconnectedFromGameServer; }

    void Connect(const std::string& address, std::uint16_t port) override { _clientPeer.Connect(address, port); }
    void Disconnect() override { EndConnection(); }

    Base::Task<JoinInfo> JoinGame(const std::string& matchMakerAddress, std::uint16_t matchMakerPort,
                                  Base::Guid sessionId, PropertyDictionary matchMakingProperties,
                                  PropertyDictionary joinGameProperties) override;
    Base::Task<JoinInfo> DirectConnectToGameServerToRandomRoom(const std::string& gameServerAddress,
                                                               std::uint16_t gameServerPort, Base::Guid sessionId,
                                                               PropertyDictionary roomProperties,
                                                               PropertyDictionary joinGameProperties) override;
    Base::Task<JoinInfo> DirectConnectToGameServer(const std::string& gameServerAddress, std::uint16_t gameServerPort,
                                                   Base::Guid sessionId, Base::Guid roomId,
                                                   PropertyDictionary joinGameProperties) override;

    Base::Guid RegisterHandler(const MessageType& type, MessageCallback handler, bool callOnce) override;
    void UnregisterOperationHandler(Base::Guid id) override { _bundleMessageHandler->UnregisterOperationHandler(id); }
    void SendEvent(const MessageBase& eve) override;
    Base::Task<Response> Request(const RequestBase& request, const MessageType& responseType) override;
    void ProcessMessages() override;

    using IVelmorClientPeer::Ping;
    Base::Task<int> Ping(const std::string& address, std::uint16_t port, int timeoutMs) override;

    VelmorClientStatus GetStatus() const override { return Status(); }
    int GetMessagesCountInQueue() const override { return _clientPeer.GetMessagesCountInQueue(); }
    int GetRtt() const override { return _clientPeer.GetRtt(); }
    int GetPing() const override { return _clientPeer.GetPing(); }
    int GetMtu() const override { return _clientPeer.Mtu(); }

    // Framework messages.

    template <class T>
    Base::Guid RegisterVelmorOperationHandler(std::function<void(const T&)> handler, bool callOnce = false) {
        return _velmorMessageHandler.RegisterOperationHandler(std::move(handler), callOnce);
    }
    void UnregisterVelmorOperationHandler(Base::Guid id) { Forget(id); }
    void SendVelmorEvent(const MessageBase& eve) { SendMessage(eve, eve.GetDeliveryOptions()); }
    /// There is no time-out, and the callback gets a failed response too.
    template <class TResponse>
    void SendVelmorRequest(const RequestBase& request, std::function<void(const TResponse&)> callback) {
        Ask(request, MessageType::Of<TResponse>(), CallbackOf(std::move(callback)));
    }

private:
    IRequestSender& RequestSender() const override { return Base::Required(_services.RequestSender, "RequestSender"); }

    Base::Guid Listen(const MessageType& type, MessageCallback handler, bool callOnce) override;
    void Forget(Base::Guid handlerId) override { _velmorMessageHandler.UnregisterOperationHandler(handlerId); }
    Base::Guid Ask(const RequestBase& request, const MessageType& responseType, MessageCallback handler) override;
    void Dispatch(ByteSpan packet) override;
    void OnAuthorizedAtMatchMaker(JoinType type) override;
    void OnEnteredMatchMaking(MatchMakingErrorCode errorCode) override;
    void SendJoinRequest(const Join& join) override;
    void OnStatusChanged(VelmorClientStatus prevStatus, VelmorClientStatus newStatus) override;
    void OnLost(const IDisconnectInfo& info) override;

    Base::Task<JoinInfo> JoinDirectly(const std::string& address, std::uint16_t port, Base::Guid roomId, Join join);
    Base::Task<JoinInfo> StartJoin(Join join, const std::function<void()>& connect);
    std::unique_ptr<MessageBase> WithSession(const RequestBase& request) const;

    const std::shared_ptr<IVelmorClientPeerListener> _listener;
    MessageHandler _velmorMessageHandler;
    const std::shared_ptr<MessageHandler> _bundleMessageHandler;
    PendingRequests _requests;
    Deadlines _deadlines;
};

}  // namespace Velmor
