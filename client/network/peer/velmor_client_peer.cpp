/*
 * Joins rooms, measures pings and exchanges messages with the servers. A join is a completion
 * source tied to the base class's steps: their status reports go to `ApplyReport`, which settles
 * the task that the caller holds. Incoming packets are split into messages, and game messages and
 * framework messages go to separate handler tables, so a code in one table doesn't clash with the
 * same code in the other. A ping opens a connection of its own, but also calls the peer's
 * `Disconnect` when it finishes.
 */
#include "client/network/peer/velmor_client_peer.h"

#include <algorithm>

#include "base/log.h"
#include "client/network/batching/bundle.h"
#include "framework/messages/enum_text.h"
#include "framework/messages/session_messages.h"
#include "framework/rooms/room_flow_messages.h"

namespace Velmor {
namespace {

using enum VelmorClientStatus;

// Hears the reports of one join and settles its task at the first decisive one; the `TrySet` calls
// let later reports pass without effect. Statuses on the way, such as `OnMatchMaking`, leave the
// task waiting.
void ApplyReport(const Base::CompletionSource<JoinInfo>& joined, const VelmorConnectionStatus& report,
                 const std::optional<JoinInfo>& target) {
    // `Disconnected` needs its own test because `OnLost` reports it with `IsSuccess` true. The
    // failure test comes first, so a failed report never completes the join, even with the status
    // `InRoom`.
    if (!report.IsSuccess || report.Status == Disconnected) {
        joined.TrySetError(VelmorClientException("Client disconnected: " + report.Error));
    } else if (target && target->Status == JoinStatus::MatchMakingFailed) {
        joined.TrySetError(VelmorClientException("Matchmaking failed"));
    } else if (report.Status == InRoom) {
        joined.TrySetResult(Base::Required(target, "JoinInfo"));
    }
}

/// Closes a ping's own connection, also when the ping is abandoned.
struct ProbeCloser {
    explicit ProbeCloser(std::shared_ptr<ServerSender> probe) : Probe(std::move(probe)) {}
    // A second copy would disconnect the same probe again.
    ProbeCloser(const ProbeCloser&) = delete;
    ProbeCloser& operator=(const ProbeCloser&) = delete;
    ~ProbeCloser() {
        // An exception that left a destructor during unwinding would end the program, so the
        // disconnect runs guarded.
        Base::Log::Guarded("closing a ping", [this] { Probe->Disconnect(); });
    }

    const std::shared_ptr<ServerSender> Probe;
};

/// Connects the probe once its name is found, off the caller's thread, so that a slow name holds up only its own
/// ping, whose deadline is running. The ping is timed from the connect.
Base::Task<> ConnectWhenFound(Base::TaskScope& /*scope*/, std::weak_ptr<ServerSender> weakProbe,
                              Base::Task<std::vector<Platform::IpAddress>> found, std::uint16_t port,
                              std::shared_ptr<Base::Stopwatch> sinceConnect, Base::CompletionSource<int> connected) {
    // A failed lookup or connect cancels `connected`, which wakes `FinishPing` without waiting for
    // the deadline.
    try {
        const EndPoint server = GetFirstEndPoint(co_await found, port, /*throwIfMoreThanOne=*/false);
        // The lookup holds the probe only weakly. If the ping has ended meanwhile, no connection
        // is opened.
        const auto probe = weakProbe.lock();
        if (!probe) co_return;
        // Restart before connecting, since the socket's thread may read the stopwatch as soon as
        // the connection is up. With a lookup of 300 ms and a connect of 40 ms, the ping is 40.
        sinceConnect->Restart();
        probe->Connect(server);
    } catch (...) {
        connected.TrySetCanceled();
    }
}

/// A coroutine, so that the disconnect happens on the caller's thread.
Base::Task<int> FinishPing(Base::TaskScope& /*scope*/, std::weak_ptr<IVelmorClientPeer> weakPeer,
                           std::shared_ptr<ServerSender> probe, Base::Task<int> connected,
                           Base::Connection /*listening*/, std::string address, int timeoutMs) {
    // It lives in the coroutine's frame, so the probe is closed on return, on an exception, and
    // when the frame is destroyed while still waiting.
    const ProbeCloser closer{std::move(probe)};
    // Unlike the probe's stopwatch, this one includes the lookup, and it counts only for a failed
    // ping. With a timeout of 1000 ms, a failure after 5 ms gives 1000, and one noticed after 1040
    // ms gives 1040.
    const Base::Stopwatch waiting;
    std::optional<int> elapsedMs;
    try {
        elapsedMs = co_await connected;
    } catch (...) {
        // A timeout, a failed lookup and a failed connect all end here and leave `elapsedMs`
        // empty.
        if (!weakPeer.expired()) Base::Log::Error("Ping timeout: {}", address);
    }
    const auto peer = weakPeer.lock();
    if (!peer) throw Base::OperationCanceled();
    // This is the peer's own connection; the probe's is left to `closer`.
    peer->Disconnect();
    // However soon it failed: a route that can't be reached must not look like the nearest.
    co_return elapsedMs.value_or(std::max(timeoutMs, static_cast<int>(waiting.ElapsedMilliseconds())));
}

}  // namespace

std::shared_ptr<VelmorClientPeer> VelmorClientPeer::Create(PeerServices services,
                                                           std::shared_ptr<IVelmorClientPeerListener> listener,
                                                           const IVelmorClientPeerConfig& config) {
    auto peer = std::make_shared<VelmorClientPeer>(Key(), std::move(services), std::move(listener), config);
    // It needs the shared pointer that `make_shared` has just set up, so the constructor can't do
    // it. Polling starts after it, when the peer is complete.
    peer->WatchConnection();
    if (config.StartOtherThreadMessageProcessing()) peer->StartPolling(config.PollPackageQueueIntervalMs());
    return peer;
}

// `_requests` copies the pointer to the bundle handlers, so `_bundleMessageHandler` must be
// declared before it: members are initialized in the order of their declaration.
VelmorClientPeer::VelmorClientPeer(Key, PeerServices services, std::shared_ptr<IVelmorClientPeerListener> listener,
                                   const IVelmorClientPeerConfig& config)
    : JoiningPeer(std::move(services), config.MaxPacketSize(), config.SendTickMs()),
      _listener(std::move(listener)),
      _velmorMessageHandler(_services.Serializer),
      _bundleMessageHandler(std::make_shared<MessageHandler>(_services.Serializer)),
      _requests(_bundleMessageHandler) {}

Base::Task<JoinInfo> VelmorClientPeer::JoinGame(const std::string& matchMakerAddress, std::uint16_t matchMakerPort,
                                                Base::Guid sessionId, PropertyDictionary matchMakingProperties,
                                                PropertyDictionary joinGameProperties) {
    // It stays registered for the whole join, and its failed report makes `ApplyReport` fail the
    // task.
    const auto onError = CallbackOf<ErrorResponse>(
        [this](const ErrorResponse& response) { ReportFailure(ErrorReceived, ToString(response.ErrorCode)); });
    // Capturing by reference is fine here because `StartJoin` runs the function before it returns.
    const auto connect = [&] {
        try {
            // Listening belongs to the current join, so it can't happen before `StartJoin` has
            // begun one. It comes before the connect so that an early error finds its handler.
            ListenWhileJoining(MessageType::Of<ErrorResponse>(), onError, /*callOnce=*/false);
            ConnectToMatchMaker(matchMakerAddress, matchMakerPort);
        } catch (...) {
            _services.Logger->Error("JoinGame error: " + Base::ErrorText());
            // `StartJoin` catches this and puts it into the task, so the caller meets it when
            // awaiting.
            throw VelmorClientException("JoinGame error", std::current_exception());
        }
    };
    return StartJoin({.Type = JoinType::RandomJoin,
                      .SessionId = sessionId,
                      .MatchMakingProperties = std::move(matchMakingProperties),
                      .JoinGameProperties = std::move(joinGameProperties)},
                     connect);
}

Base::Task<JoinInfo> VelmorClientPeer::DirectConnectToGameServerToRandomRoom(const std::string& gameServerAddress,
                                                                             std::uint16_t gameServerPort,
                                                                             Base::Guid sessionId,
                                                                             PropertyDictionary roomProperties,
                                                                             PropertyDictionary joinGameProperties) {
    // The empty room identifier makes `SendJoinRequest` ask for any room that fits
    // `roomProperties`.
    return JoinDirectly(gameServerAddress, gameServerPort, Base::Guid(),
                        {.SessionId = sessionId,
                         .JoinGameProperties = std::move(joinGameProperties),
                         .RoomProperties = std::move(roomProperties)});
}

Base::Task<JoinInfo> VelmorClientPeer::DirectConnectToGameServer(const std::string& gameServerAddress,
                                                                 std::uint16_t gameServerPort, Base::Guid sessionId,
                                                                 Base::Guid roomId,
                                                                 PropertyDictionary joinGameProperties) {
    return JoinDirectly(gameServerAddress, gameServerPort, roomId,
                        {.SessionId = sessionId, .JoinGameProperties = std::move(joinGameProperties)});
}

Base::Task<JoinInfo> VelmorClientPeer::JoinDirectly(const std::string& address, std::uint16_t port, Base::Guid roomId,
                                                    Join join) {
    join.Type = JoinType::DirectJoin;
    // No matchmaker supplies a target here, so it is built by hand. `RoomIsReady` keeps
    // `ApplyReport` from taking it for a failed matchmaking.
    join.Target = JoinInfo(address, port, roomId, JoinStatus::RoomIsReady, /*currentPlayers=*/1, /*maxPlayers=*/1);
    return StartJoin(std::move(join), [this] { ConnectToGameServer(); });
}

Base::Task<JoinInfo> VelmorClientPeer::StartJoin(Join join, const std::function<void()>& connect) {
    // The listener may let go of the peer.
    const auto self = shared_from_this();
    const Base::CompletionSource<JoinInfo> joined;
    // The deadline starts before the join does, so it also covers the lookup and the connect.
    _deadlines.Watch(joined, JoinGameTimeout);
    // Set the callback before `BeginJoin` takes the join, or the first reports would have nowhere
    // to go.
    join.OnStatus = std::bind_front(&ApplyReport, joined);
    const std::uint64_t number = BeginJoin(std::move(join));
    try {
        // The number ties the step to this join, even if another one replaces it in the meantime.
        RunAsStep(number, connect);
    } catch (...) {
        // If a failed report has already settled the task, that earlier error stays.
        joined.TrySetError(std::current_exception());
    }
    return joined.GetTask();
}

void VelmorClientPeer::OnAuthorizedAtMatchMaker(JoinType type) {
    // A direct join goes straight to the game server, and this peer starts no `CreateGame` join,
    // so only `RandomJoin` can be expected at the matchmaker.
    if (type != JoinType::RandomJoin) throw Base::ArgumentOutOfRangeError("Unexpected join type " + EnumText(type));
    ScheduleStep("EnterMatchMaking", [this] { EnterMatchMaking(); });
}

void VelmorClientPeer::OnEnteredMatchMaking(MatchMakingErrorCode errorCode) {
    if (errorCode != MatchMakingErrorCode::OK) {
        // `ApplyReport` turns this into the task's error, with "Client disconnected: " before the
        // text.
        return ReportFailure(JoiningMatchMaking, "EnterMatchMakingResponse error code: " + EnumText(errorCode));
    }
    SetAndReportStatus(OnMatchMaking);
}

void VelmorClientPeer::SendJoinRequest(const Join& join) {
    if (join.Type == JoinType::CreateGame) throw Base::ArgumentOutOfRangeError("Unexpected join type CreateGame");
    // A random join takes the ordinary request without a look at its target here. A direct join
    // does so only if its target names a room; with an empty identifier it goes on to the request
    // below.
    const bool hasRoom = join.Type == JoinType::RandomJoin || !Base::Required(join.Target, "JoinInfo").RoomId.IsEmpty();
    if (hasRoom) return JoiningPeer::SendJoinRequest(join);

    using Answer = DirectJoinRandomRoomResponse;
    AskWhileJoining(DirectJoinRandomRoomRequest(join.RoomProperties, join.JoinGameProperties),
                    MessageType::Of<Answer>(),
                    CallbackOf<Answer>([this](const Answer& response) { OnJoinResponse(response, response.RoomId); }));
}

void VelmorClientPeer::OnStatusChanged(VelmorClientStatus prevStatus, VelmorClientStatus newStatus) {
    if (_listener) _listener->OnStatusChanged(prevStatus, newStatus);
}

void VelmorClientPeer::OnLost(const IDisconnectInfo& info) {
    // The status makes `ApplyReport` fail a join that is still pending, with this text as the
    // reason.
    SetAndReportStatus(Disconnected, info.ToString());
}

// Three parts share `connected`: the probe's signal sets the time, the deadline ends the wait, and
// `ConnectWhenFound` cancels it on failure. The signal is hooked up before the connect can start,
// so that it isn't missed.
Base::Task<int> VelmorClientPeer::Ping(const std::string& address, std::uint16_t port, int timeoutMs) {
    // A connection of its own, so that several pings may run at once.
    auto probe = std::make_shared<ServerSender>(
        *_services.Logger, _services.Transport, [](const DataPacket&) {}, _taskScheduler);
    const Base::CompletionSource<int> connected;
    const auto sinceConnect = std::make_shared<Base::Stopwatch>();
    // Timed on the socket's thread: the caller's may not look before its next frame.
    Base::Connection listening = probe->OnConnectedToServer().Connect(
        [connected, sinceConnect] { connected.TrySetResult(static_cast<int>(sinceConnect->ElapsedMilliseconds())); });
    _deadlines.Watch(connected, std::chrono::milliseconds(timeoutMs));
    ConnectWhenFound(_tasks, probe, _services.Transport->LookUp(address), port, sinceConnect, connected);
    // The signal's connection moves into the coroutine's frame, so it lasts as long as the wait.
    return FinishPing(_tasks, std::static_pointer_cast<VelmorClientPeer>(shared_from_this()), std::move(probe),
                      connected.GetTask(), std::move(listening), address, timeoutMs);
}

Base::Guid VelmorClientPeer::RegisterHandler(const MessageType& type, MessageCallback handler, bool callOnce) {
    return _bundleMessageHandler->RegisterHandler(type, std::move(handler), callOnce);
}

// Framework messages only; handlers from `RegisterHandler` hear the game messages.
Base::Guid VelmorClientPeer::Listen(const MessageType& type, MessageCallback handler, bool callOnce) {
    return _velmorMessageHandler.RegisterHandler(type, std::move(handler), callOnce);
}

void VelmorClientPeer::SendEvent(const MessageBase& eve) {
    // The delivery options are those of the event itself, not of its wrapper.
    SendMessage(BundleMessageWrapper(eve), eve.GetDeliveryOptions());
}

Base::Task<VelmorClientPeer::Response> VelmorClientPeer::Request(const RequestBase& request,
                                                                 const MessageType& responseType) {
    // Another thread may dispatch the response before `SendEvent` returns, so the handler must
    // already be there. A failed send is only logged, and the caller sees it as the deadline's
    // cancellation.
    Base::Task<Response> response = _requests.Expect(responseType);
    // The copy dies at the end of this statement, which is enough because sending queues the
    // message at once.
    SendEvent(*WithSession(request));
    return response;
}

Base::Guid VelmorClientPeer::Ask(const RequestBase& request, const MessageType& responseType, MessageCallback handler) {
    // As in `Request`, listen first and send second. This wait has no deadline of its own; the
    // identifier lets the caller forget the handler.
    const Base::Guid id = Listen(responseType, std::move(handler), /*callOnce=*/true);
    SendVelmorEvent(*WithSession(request));
    return id;
}

std::unique_ptr<MessageBase> VelmorClientPeer::WithSession(const RequestBase& request) const {
    // The caller's request is const and stays as it was; the session goes into a clone of the same
    // class, which makes the cast below valid.
    std::unique_ptr<MessageBase> copy = request.Clone();
    // Without a join there is no session, and the request keeps its own.
    if (const Base::Guid session = SessionId(); !session.IsEmpty())
        static_cast<RequestBase&>(*copy).SessionId = session;
    return copy;
}

void VelmorClientPeer::ProcessMessages() {
    // A handler may let go of the peer.
    const auto self = shared_from_this();
    // Runs until the queue is empty, so packets that arrive while handlers run are taken too.
    while (const auto packet = _clientPeer.PopNextPacket()) {
        try {
            Dispatch(packet->Data());
        } catch (...) {
            // Errors in a single message are caught inside `Dispatch`; this catches such things as
            // a packet whose layout can't be read, and goes on with the next packet.
            _services.Logger->Error("ClientOnPackageReceived error: " + Base::ErrorText());
        }
    }
}

void VelmorClientPeer::Dispatch(ByteSpan packet) {
    for (BatchReader reader = PacketInfo::GetOffsetInfo(packet); const auto place = reader.Next();) {
        // One try for each message, so a bad one doesn't cost the rest of its batch.
        try {
            const UnwrappedMessage message(Slice(packet, place->Offset, place->Length));
            MessageHandler& handlers = message.IsGameMessage ? *_bundleMessageHandler : _velmorMessageHandler;
            // The result is ignored: a message whose code never had a handler is dropped silently.
            handlers.ProcessMessage(message.OperationCode(), message.Data);
        } catch (const std::exception& error) {
            _services.Logger->Error(error);
            // While a join is pending, this failed report ends its task, even if the error came
            // from a game message's handler.
            ReportCurrentStatus(/*isSuccess=*/false, error.what());
        }
    }
}

}  // namespace Velmor
