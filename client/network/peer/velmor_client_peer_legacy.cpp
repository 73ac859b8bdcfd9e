/*
 * Carries out joins, requests and pings through callbacks, on top of `JoiningPeer`. A join starts
 * in `StartConnect`; once the matchmaker has authorized it, the join type picks the next step,
 * which is scheduled rather than run in place. Received packets are split into messages, and each
 * message goes to the handlers registered under its operation code. A request is a one-shot
 * handler under its own code, followed by a send. One recursive lock covers the handler tables and
 * the ping in flight, and a separate one covers the ping timer.
 */
#include "client/network/peer/velmor_client_peer_legacy.h"

#include "framework/messages/session_messages.h"

namespace Velmor {
namespace {

constexpr int kPingIntervalMs = 1000;
constexpr int kPingTimeoutMs = 2000;

}  // namespace

std::shared_ptr<VelmorClientPeerLegacy> VelmorClientPeerLegacy::Create(
    std::shared_ptr<IMessageDeserializer> messageDeserializer, PeerServices services, const Settings& settings) {
    auto peer =
        std::make_shared<VelmorClientPeerLegacy>(Key(), std::move(messageDeserializer), std::move(services), settings);
    // `shared_from_this` and `Weak` work only once a `shared_ptr` owns the peer, so work that
    // needs them can't start in the constructor.
    peer->WatchConnection();
    if (settings.StartOtherThreadMessageProcessing) peer->StartProcessingMessagesLoop();
    return peer;
}

VelmorClientPeerLegacy::VelmorClientPeerLegacy(Key, std::shared_ptr<IMessageDeserializer> messageDeserializer,
                                               PeerServices services, const Settings& settings)
    : JoiningPeer(std::move(services), settings.MaxPacketSize, settings.SendTickMs),
      _messageDeserializer(std::move(messageDeserializer)),
      _pollPackageQueueIntervalMs(settings.PollPackageQueueIntervalMs) {}

void VelmorClientPeerLegacy::JoinGame(const std::string& matchMakerAddress, std::uint16_t matchMakerPort, int backendId,
                                      Base::Guid sessionId, PropertyDictionary matchMakingProperties,
                                      PropertyDictionary joinGameProperties, StatusCallbackLegacy statusCallback) {
    StartConnect(matchMakerAddress, matchMakerPort, backendId,
                 {.Type = JoinType::RandomJoin,
                  .SessionId = sessionId,
                  .MatchMakingProperties = std::move(matchMakingProperties),
                  .JoinGameProperties = std::move(joinGameProperties),
                  .OnStatus = Adapt(std::move(statusCallback))});
}

// Passes no status callback, so a caller gets statuses only from the later `JoinGame` with a room,
// which sets one.
void VelmorClientPeerLegacy::GetGames(const std::string& matchMakerAddress, std::uint16_t matchMakerPort, int backendId,
                                      Base::Guid sessionId, PropertyDictionary matchMakingProperties,
                                      PropertyDictionary joinGameProperties, RoomsCallback getRoomsCallback) {
    StartConnect(matchMakerAddress, matchMakerPort, backendId,
                 {.Type = JoinType::DirectJoin,
                  .SessionId = sessionId,
                  .MatchMakingProperties = std::move(matchMakingProperties),
                  .JoinGameProperties = std::move(joinGameProperties),
                  .OnRooms = std::move(getRoomsCallback)});
}

void VelmorClientPeerLegacy::StartConnect(const std::string& address, std::uint16_t port, int backendId, Join join) {
    // The status callback may let go of the peer.
    const auto self = shared_from_this();
    _backendId = backendId;
    const std::uint64_t number = BeginJoin(std::move(join));
    try {
        // An error while connecting is logged and doesn't reach the caller.
        RunAsStep(number, [&] { ConnectToMatchMaker(address, port); });
    } catch (...) {
        _services.Logger->Error("JoinGame error: " + Base::ErrorText());
    }
}

// Continues the join that `GetGames` began and takes the matchmaking properties from it, so that
// call has to come first. The callback is set before the request goes out, so that a failed
// response is reported to it.
void VelmorClientPeerLegacy::JoinGame(Base::Guid roomId, StatusCallbackLegacy statusCallback) {
    SetStatusCallback(Adapt(std::move(statusCallback)));
    const auto onResponse = [this](const MessageBase& message) {
        if (const auto error = LogFailedResponse<DirectJoinResponse>("JoinRoom", message)) {
            return ReportFailure(VelmorClientStatus::JoinFailed, *error);
        }
        OnJoinInfo(MessageCast<DirectJoinResponse>(message).JoinInfo);
    };
    AskWhileJoining(DirectJoinRequest(roomId, CurrentJoin().MatchMakingProperties, kMatchMakingWeight),
                    MessageType::Of<DirectJoinResponse>(), onResponse);
}

JoiningPeer::StatusCallback VelmorClientPeerLegacy::Adapt(StatusCallbackLegacy callback) {
    // An empty callback stays empty. Wrapped, it would look callable and throw
    // `std::bad_function_call` when used.
    if (!callback) return {};
    return [callback = std::move(callback)](const VelmorConnectionStatus& report, const std::optional<JoinInfo>& info) {
        // The cast keeps the number, so both enums must agree on their values: 9 is `InRoom` in
        // the legacy one.
        callback({static_cast<ClientStatusLegacy>(report.Status), report.IsSuccess, report.Error}, info);
    };
}

void VelmorClientPeerLegacy::OnAuthorizedAtMatchMaker(JoinType type) {
    switch (type) {
        case JoinType::RandomJoin:
            return ScheduleStep("EnterMatchMaking", [this] { EnterMatchMaking(); });
        case JoinType::DirectJoin:
            return ScheduleStep("GetRooms", [this] { GetRooms(); });
        case JoinType::CreateGame:
            return ScheduleStep("CreateGame", [this] { CreateGame(); });
    }
}

void VelmorClientPeerLegacy::OnEnteredMatchMaking(MatchMakingErrorCode /*errorCode*/) {
    SetAndReportStatus(VelmorClientStatus::OnMatchMaking);
}

void VelmorClientPeerLegacy::OnJoined() {
    const std::scoped_lock lock(_pingTaskMutex);
    // A loss since the report has reset the state, or is about to, after this lock.
    if (!IsCurrentStep()) return;
    // Removing the earlier timer first keeps a repeated join from leaving two of them running. The
    // new one starts without delay and holds the peer weakly.
    _taskScheduler->Remove(_pingTask);
    _pingTask = _taskScheduler->ScheduleOnInterval(WeakAction(Weak(), &VelmorClientPeerLegacy::SendPing), 0,
                                                   kPingIntervalMs, /*shortLiving=*/false);
}

void VelmorClientPeerLegacy::ResetState() {
    // The base has to come first. An `OnJoined` that takes the lock after this function then finds
    // its step out of date and schedules nothing, and one that took it before has its timer
    // removed below. In the opposite order, a timer could be scheduled after the removal and
    // outlive the connection.
    JoiningPeer::ResetState();
    const std::scoped_lock lock(_pingTaskMutex);
    _taskScheduler->Remove(_pingTask);
}

void VelmorClientPeerLegacy::SendPing() {
    // Held to the end, so that a quick response can't be dispatched before `_resetPingTask` is
    // set; `OnPingResponse` needs that handle to cancel the time-out.
    const std::scoped_lock lock(_syncCollections);
    // One ping at a time. If the ping sent at 0 ms gets no answer, the tick at 1000 ms sends
    // nothing, and the time-out at 2000 ms clears the flag for a later tick.
    if (std::exchange(_isPinging, true)) return;

    const Base::Guid id = SendRequest(PingRequest(), [this, sentOn = Base::Time::UtcNow()](const MessageBase& message) {
        OnPingResponse(message, sentOn);
    });
    const auto giveUp = [id](VelmorClientPeerLegacy& self) {
        const std::scoped_lock handlers(self._syncCollections);
        // A missing identifier means that the response was handled while this task waited for the
        // lock. Going on would clear the flag of a newer ping and discard a good measurement.
        if (!self._handlerIdToOperationCodes.contains(id)) return;
        self.UnregisterOperationHandler(id);
        self._isPinging = false;
        self._rtt = kUnknownRtt;
    };
    _resetPingTask = _taskScheduler->Schedule(WeakAction(Weak(), giveUp), kPingTimeoutMs);
}

// Runs as a handler, so `_syncCollections` is already held. A message of another type counts as a
// failed ping, but isn't logged. Fractions are dropped: 42.9 ms gives 42.
void VelmorClientPeerLegacy::OnPingResponse(const MessageBase& message, Base::DateTime sentOn) {
    _taskScheduler->Remove(_resetPingTask);
    _isPinging = false;

    const auto* response = dynamic_cast<const PingResponse*>(&message);
    const bool succeeded = response && response->Success();
    _rtt = succeeded ? static_cast<int>((Base::Time::UtcNow() - sentOn) / std::chrono::milliseconds(1)) : kUnknownRtt;
    if (response && !succeeded) _services.Logger->Error("OnPingResponse error: " + response->Message);
}

void VelmorClientPeerLegacy::PingConnect(const std::string& address, std::uint16_t port,
                                         std::function<void(bool)> callback, int timeoutMs) {
    // Shared by the greeting and the time-out. Whichever exchanges it first reports the result,
    // and the other returns, so `callback` can't run twice.
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    const auto onConnected = [this, answered, callback](const MessageBase&) {
        if (answered->exchange(true)) return;
        // Comes before the callback, which may then use the peer for a new connection.
        Disconnect();
        callback(true);
    };
    // Registered before connecting, so that an early greeting isn't missed. If `Connect` throws,
    // the handler is removed and the caller gets the exception instead of a callback.
    const Base::Guid id = RegisterOperationHandler(VelmorOperationCode::Connect, onConnected, /*callOnce=*/true);
    try {
        Connect(address, port);
    } catch (...) {
        UnregisterOperationHandler(id);
        throw;
    }

    const auto giveUp = [id, answered, callback](VelmorClientPeerLegacy& self) {
        if (answered->exchange(true)) return;
        self.UnregisterOperationHandler(id);
        callback(false);
    };
    _taskScheduler->Schedule(WeakAction(Weak(), giveUp), timeoutMs);
}

Base::Guid VelmorClientPeerLegacy::RegisterOperationHandler(std::uint16_t operationCode, MessageCallback handler,
                                                            bool callOnce) {
    const Base::Guid id = Base::Guid::NewGuid();
    const std::scoped_lock lock(_syncCollections);
    // Both tables change together under the lock. The first keeps the handlers by code; the second
    // finds the code of an identifier, and tells dispatching whether that handler is still
    // registered.
    _handlers[operationCode].Add(id, {std::move(handler), callOnce});
    _handlerIdToOperationCodes[id] = operationCode;
    return id;
}

void VelmorClientPeerLegacy::UnregisterOperationHandler(Base::Guid id) {
    const std::scoped_lock lock(_syncCollections);
    // An unknown or already removed identifier does nothing, so removing twice is harmless.
    if (const auto code = _handlerIdToOperationCodes.extract(id)) _handlers[code.mapped()].Remove(id);
}

Base::Guid VelmorClientPeerLegacy::SendRequest(const RequestBase& request, MessageCallback callback) {
    // Comes before the send, since the response may arrive on another thread before `Send`
    // returns.
    const Base::Guid id = RegisterOperationHandler(request.OperationCode, std::move(callback), /*callOnce=*/true);
    Send(request);
    return id;
}

Base::Guid VelmorClientPeerLegacy::Listen(const MessageType& type, MessageCallback handler, bool callOnce) {
    return RegisterOperationHandler(type.OperationCode, std::move(handler), callOnce);
}

Base::Guid VelmorClientPeerLegacy::Ask(const RequestBase& request, const MessageType& /*responseType*/,
                                       MessageCallback handler) {
    // The response type isn't needed, as the response is awaited under the request's own code.
    return SendRequest(request, std::move(handler));
}

void VelmorClientPeerLegacy::Dispatch(ByteSpan packet) try {
    for (BatchReader reader = PacketInfo::GetOffsetInfo(packet); const auto place = reader.Next();) {
        // `DispatchMessage` catches its own errors, so a message that can't be decoded doesn't
        // stop the rest of the packet.
        DispatchMessage(Slice(packet, place->Offset, place->Length));
    }
} catch (...) {
    _services.Logger->Error("Error processing message: " + Base::ErrorText());
}

void VelmorClientPeerLegacy::DispatchMessage(ByteSpan bytes) try {
    const std::uint16_t code = MessageBase::GetOperationCode(bytes);
    const auto decoded = _messageDeserializer->DeserializeMessage(code, *_services.Serializer, bytes);
    const MessageBase& message = Base::Required(decoded, "message");

    const std::scoped_lock lock(_syncCollections);
    // A copy: a handler that is registered meanwhile waits for the next message.
    const auto handlers = _handlers[code];
    for (const auto& [id, handler] : handlers) {
        try {
            // The copy may still hold a handler that an earlier one has just unregistered. If A
            // removes B, B is skipped for this very message.
            if (_handlerIdToOperationCodes.contains(id)) handler.Handler(message);
        } catch (...) {
            _services.Logger->Error(MessageHandleException::InHandler(code, FullTypeName(typeid(message))));
        }
    }
    // One-shot handlers go only after the loop above, because it skips identifiers that are no
    // longer registered. One that threw is removed too.
    for (const auto& [id, handler] : handlers) {
        if (handler.CallOnce) UnregisterOperationHandler(id);
    }
} catch (...) {
    _services.Logger->Error("ClientOnPackageReceived error: " + Base::ErrorText());
}

std::weak_ptr<VelmorClientPeerLegacy> VelmorClientPeerLegacy::Weak() {
    return std::static_pointer_cast<VelmorClientPeerLegacy>(shared_from_this());
}

}  // namespace Velmor
