#pragma once

#include <limits>
#include <map>

#include "client/network/peer/joining_peer.h"
#include "client/network/peer/message_deserializer.h"
#include "client/network/peer/message_handler.h"
#include "client/network/peer/request_sender.h"

namespace Velmor {

/// The first thirteen values of `VelmorClientStatus`.
enum class ClientStatusLegacy {
    Offline = 0,
    ConnectingMatchMaking = 1,
    AuthorizingMatchMaking = 2,
    JoiningMatchMaking = 3,
    OnMatchMaking = 4,
    LeavingMatchMaking = 5,
    ConnectingGameServer = 6,
    AuthorizingGameServer = 7,
    JoiningRoom = 8,
    InRoom = 9,
    LeavingRoom = 10,
    JoinFailed = 11,
    CreateGameError = 12,
};

struct ConnectionStatusLegacy {
    ClientStatusLegacy Status = ClientStatusLegacy::Offline;
    bool IsSuccess = true;
    std::string Error;
};

/// The framework's earlier client peer. The game doesn't use it, and it can't talk to today's servers: it expects a
/// response under its request's own code, and knows no bundle code.
///
/// Results come by callback, without time-outs. Handlers run on the thread pool, one message at a time.
class VelmorClientPeerLegacy final : public JoiningPeer {
public:
    using StatusCallbackLegacy = std::function<void(const ConnectionStatusLegacy&, const std::optional<JoinInfo>&)>;

    struct Settings {
        int PollPackageQueueIntervalMs = 20;
        bool StartOtherThreadMessageProcessing = true;
        int MaxPacketSize = 300;
        int SendTickMs = 20;
    };

    static constexpr int kUnknownRtt = std::numeric_limits<int>::max();

    static std::shared_ptr<VelmorClientPeerLegacy> Create(std::shared_ptr<IMessageDeserializer> messageDeserializer,
                                                          PeerServices services, const Settings& settings);
    VelmorClientPeerLegacy(Key, std::shared_ptr<IMessageDeserializer> messageDeserializer, PeerServices services,
                           const Settings& settings);

    // As on `IVelmorClientPeer`.
    const DisconnectSignal& OnDisconnected() const { return _onDisconnected; }
    const DisconnectSignal& OnDisconnectedFromMmServer() const { return _onDisconnectedFromMmServer; }
    const DisconnectSignal& OnDisconnectedFromGameServer() const { return _onDisconnectedFromGameServer; }
    void Connect(const std::string& address, std::uint16_t port) { _clientPeer.Connect(address, port); }
    void Disconnect() { EndConnection(); }

    void JoinGame(const std::string& matchMakerAddress, std::uint16_t matchMakerPort, int backendId,
                  Base::Guid sessionId, PropertyDictionary matchMakingProperties, PropertyDictionary joinGameProperties,
                  StatusCallbackLegacy statusCallback);
    /// Stays connected to the matchmaker, for the join below.
    void GetGames(const std::string& matchMakerAddress, std::uint16_t matchMakerPort, int backendId,
                  Base::Guid sessionId, PropertyDictionary matchMakingProperties, PropertyDictionary joinGameProperties,
                  RoomsCallback getRoomsCallback);
    /// Joins a room of the list.
    void JoinGame(Base::Guid roomId, StatusCallbackLegacy statusCallback);

    /// Tells, once, whether the server greeted in time. If it did, the peer disconnects.
    void PingConnect(const std::string& address, std::uint16_t port, std::function<void(bool)> callback, int timeoutMs);

    Base::Guid RegisterOperationHandler(std::uint16_t operationCode, MessageCallback handler, bool callOnce = false);
    void UnregisterOperationHandler(Base::Guid id);
    /// Returns the callback's identifier.
    Base::Guid SendRequest(const RequestBase& request, MessageCallback callback);
    void SendEvent(const EventBase& eve) { Send(eve); }
    void Send(const MessageBase& eve) { SendMessage(eve, eve.GetDeliveryOptions()); }

    template <class T>
    void SendWebRequest(const std::string& url, const HttpRequestBase& request,
                        std::function<void(const T&)> callback) {
        Base::Required(_services.RequestSender, "RequestSender").SendRequest<T>(url, request, std::move(callback));
    }

    /// Nothing is dispatched without it.
    void StartProcessingMessagesLoop() { StartPolling(_pollPackageQueueIntervalMs); }

    ClientStatusLegacy GetStatus() const { return static_cast<ClientStatusLegacy>(Status()); }
    /// Measured once a second in a room; `kUnknownRtt` until then, and after a ping that failed.
    int Rtt() const { return _rtt; }

private:
    Base::Guid Listen(const MessageType& type, MessageCallback handler, bool callOnce) override;
    void Forget(Base::Guid handlerId) override { UnregisterOperationHandler(handlerId); }
    Base::Guid Ask(const RequestBase& request, const MessageType& responseType, MessageCallback handler) override;
    void Dispatch(ByteSpan packet) override;
    void OnAuthorizedAtMatchMaker(JoinType type) override;
    void OnEnteredMatchMaking(MatchMakingErrorCode errorCode) override;
    void OnJoined() override;
    void ResetState() override;

    static StatusCallback Adapt(StatusCallbackLegacy callback);
    void StartConnect(const std::string& address, std::uint16_t port, int backendId, Join join);
    void DispatchMessage(ByteSpan bytes);
    void SendPing();
    void OnPingResponse(const MessageBase& message, Base::DateTime sentOn);
    std::weak_ptr<VelmorClientPeerLegacy> Weak();

    const std::shared_ptr<IMessageDeserializer> _messageDeserializer;
    const int _pollPackageQueueIntervalMs;
    std::atomic<int> _backendId = 0;

    // Held while handlers run. It also guards the ping in flight.
    std::recursive_mutex _syncCollections;
    std::map<std::uint16_t, Base::OrderedMap<Base::Guid, EventHandler>> _handlers;
    std::map<Base::Guid, std::uint16_t> _handlerIdToOperationCodes;
    bool _isPinging = false;
    PendingTaskHandle _resetPingTask;
    std::atomic<int> _rtt = kUnknownRtt;

    // A lock of its own: the socket's thread stops the pings, and must not wait for a handler.
    std::mutex _pingTaskMutex;
    PendingTaskHandle _pingTask;
};

}  // namespace Velmor
