/*
 * Takes a client from the match maker into a game room as a chain of asynchronous steps. A step
 * reports its status, connects or sends a request, and leaves a handler that starts the next one.
 * The join number ties handlers and scheduled tasks to the join that made them, so those left over
 * from an ended join do nothing. `_mutex` guards the join, the status, the handler ids and the
 * queued changes, and is released before outside callbacks run. `WatchConnection` and
 * `StartPolling` rely on `weak_from_this`, so a `shared_ptr` must own the peer before they are
 * called.
 */
#include "client/network/peer/joining_peer.h"

#include <fmt/core.h>

#include "framework/messages/session_messages.h"
#include "framework/rooms/room_flow_messages.h"

namespace Velmor {

using enum VelmorClientStatus;

namespace {

/// The join whose step runs on this thread, and its peer.
struct Step {
    // Compared with `this`, so that a step of one peer calling into another is not taken for a
    // step of the second.
    const void* Peer = nullptr;
    std::uint64_t JoinNumber = 0;
};

thread_local Step t_step;

/// Puts back the step that ran before, also when this one fails.
struct StepScope {
    // Saving the outer step lets steps nest: if a callback in a step of join 4 runs a step of join
    // 5, the thread is back on 4 afterwards.
    explicit StepScope(Step step) : Outer(std::exchange(t_step, step)) {}
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;
    ~StepScope() { t_step = Outer; }

    const Step Outer;
};

}  // namespace

JoiningPeer::JoiningPeer(PeerServices services, int maxPacketSize, int sendTickMs)
    : _services(std::move(services)),
      _taskScheduler(_services.TaskSchedulerFactory->GetTaskScheduler()),
      _clientPeer(*_services.Logger, *_services.TaskSchedulerFactory, _services.Transport, maxPacketSize, sendTickMs) {}

void JoiningPeer::WatchConnection() {
    // A strong pointer here would let the peer keep itself alive, as it owns the connection that
    // holds this callback. Locking the weak one keeps the peer alive for the length of the call.
    _lostConnection =
        _clientPeer.OnDisconnectedFromServer().Connect([weak = weak_from_this()](const IDisconnectInfo& info) {
            if (const auto self = weak.lock()) self->OnConnectionLost(info);
        });
}

std::uint64_t JoiningPeer::BeginJoin(Join join) {
    std::unique_lock lock(_mutex);
    // The former join leaves in the parameter, so its callbacks are destroyed outside the lock.
    std::swap(_join, join);
    // `_joinNumber` also rises in `ResetState`, but this counter rises only here, which lets
    // `OnConnectionLost` tell a new join from a reset. From 0 and 0, a join gives number 1 and
    // begun 1, a reset gives 2 and 1, and the next join 3 and 2.
    ++_joinsBegun;
    const std::uint64_t number = ++_joinNumber;
    const std::vector<Base::Guid> stale = std::exchange(_joinHandlers, {});
    lock.unlock();
    // Not when a join ends: that may be on the socket's thread, which must not wait for a dispatch.
    for (const Base::Guid id : stale) Forget(id);
    return number;
}

// Does not check the number itself: callers do so beforehand, and `Report` does so again under the
// lock.
void JoiningPeer::RunAsStep(std::uint64_t joinNumber, const std::function<void()>& step) {
    const StepScope scope({.Peer = this, .JoinNumber = joinNumber});
    step();
}

void JoiningPeer::ConnectToMatchMaker(const std::string& address, std::uint16_t port) {
    const auto onJoinInfo = [this](const MessageBase& message) {
        if (const auto* event = CastOrReport<JoinInfoEvent>(message, Status())) OnJoinInfo(event->JoinInfo);
    };
    // Stays registered after the first event, because join info may arrive several times before
    // the room is ready.
    const Base::Guid id = Listen(MessageType::Of<JoinInfoEvent>(), WhileJoining(onJoinInfo), /*callOnce=*/false);
    {
        const std::scoped_lock lock(_mutex);
        // The id is kept twice: in the list for the next `BeginJoin` to clear, and by itself so
        // that `OnJoinInfo` can remove it early.
        _joinInfoEventId = _joinHandlers.emplace_back(id);
    }
    if (!SetAndReportStatus(ConnectingMatchMaking)) return;
    // Registered before connecting starts, so that the connected event cannot come first.
    AuthorizeWhenConnected(AuthorizingMatchMaking, [this] { OnAuthorizedAtMatchMaker(CurrentJoin().Type); });
    ConnectOnceFound(ConnectingMatchMaking, address, port);
}

// Serves both servers. `step` is the status shown while authorizing and the one a failure is
// reported under. The connected handler fires once, so the game server's connection needs a call
// of its own.
void JoiningPeer::AuthorizeWhenConnected(VelmorClientStatus step, std::function<void()> onAuthorized) {
    const auto onResponse = [this, step, onAuthorized = std::move(onAuthorized)](const MessageBase& message) {
        const auto* response = CastOrReport<AuthorizationResponse>(message, step);
        if (response == nullptr) return;
        if (response->Success()) return onAuthorized();
        ReportFailure(step, "AuthorizationResponse error: " + ToString(response->ResultCode));
    };
    const auto onConnected = [this, step, onResponse](const MessageBase&) {
        if (!SetAndReportStatus(step)) return;
        AuthorizationRequest request;
        request.SessionId = SessionId();
        AskWhileJoining(request, MessageType::Of<AuthorizationResponse>(), onResponse);
    };
    ListenWhileJoining(MessageType::Of<ConnectedEvent>(), onConnected, /*callOnce=*/true);
}

void JoiningPeer::EnterMatchMaking() {
    if (!SetAndReportStatus(JoiningMatchMaking)) return;
    const auto onResponse = [this](const MessageBase& message) {
        const auto* response = CastOrReport<EnterMatchMakingResponse>(message, JoiningMatchMaking);
        if (response == nullptr) return;
        if (response->Success()) return OnEnteredMatchMaking(response->MatchMakingErrorCode);
        ReportFailure(JoiningMatchMaking, "EnterMatchMakingResponse error: " + ToString(response->ResultCode));
    };
    AskWhileJoining(EnterMatchMakingRequest(CurrentJoin().MatchMakingProperties, kMatchMakingWeight),
                    MessageType::Of<EnterMatchMakingResponse>(), onResponse);
}

void JoiningPeer::GetRooms() {
    const Join join = CurrentJoin();
    const auto onResponse = [this, onRooms = join.OnRooms](const MessageBase& message) {
        const bool failed = LogFailedResponse<GetRoomListResponse>("GetRooms", message).has_value();
        // A failed request still answers the caller, with an empty list, and leaves the join's
        // status alone. The cast runs only for a response already found good.
        if (onRooms) onRooms(failed ? std::vector<RoomInfo>() : MessageCast<GetRoomListResponse>(message).Rooms);
    };
    AskWhileJoining(GetRoomListRequest(join.MatchMakingProperties), MessageType::Of<GetRoomListResponse>(), onResponse);
}

void JoiningPeer::CreateGame() {
    const auto onResponse = [this](const MessageBase& message) {
        if (const auto error = LogFailedResponse<CreateRoomFromClientResponse>("GetRooms", message)) {
            return ReportFailure(CreateGameError, *error);
        }
        // The response carries the join info itself, so from here the path is the same as for a
        // `JoinInfoEvent`.
        OnJoinInfo(MessageCast<CreateRoomFromClientResponse>(message).JoinInfo);
    };
    AskWhileJoining(CreateRoomFromClientRequest(CurrentJoin().MatchMakingProperties),
                    MessageType::Of<CreateRoomFromClientResponse>(), onResponse);
}

void JoiningPeer::OnJoinInfo(const std::optional<JoinInfo>& joinInfo) {
    const bool isReady = Base::Required(joinInfo, "JoinInfo").Status == JoinStatus::RoomIsReady;
    std::unique_lock lock(_mutex);
    // Stored before the report below, which passes the target to the status callback. Info about a
    // room that is not ready is therefore still reported, and the join then waits for another
    // event.
    _join.Target = joinInfo;
    const Base::Guid joinInfoEventId = _joinInfoEventId;
    lock.unlock();

    if (!ReportCurrentStatus() || !isReady || !SetAndReportStatus(JoiningRoom)) return;
    // At once, or a second event in this packet would connect a second time.
    Forget(joinInfoEventId);
    _clientPeer.Disconnect();
    ScheduleStep("ConnectToGameServer", [this] { ConnectToGameServer(); });
}

void JoiningPeer::ConnectToGameServer() {
    const JoinInfo target = Base::Required(CurrentJoin().Target, "JoinInfo");
    if (!SetAndReportStatus(ConnectingGameServer)) return;
    AuthorizeWhenConnected(AuthorizingGameServer, [this] { ScheduleStep("JoinRoom", [this] { JoinRoom(); }); });
    ConnectOnceFound(ConnectingGameServer, target.ServerIpAddress, target.ServerPort);
}

void JoiningPeer::ConnectOnceFound(VelmorClientStatus step, const std::string& address, std::uint16_t port) {
    const Base::Task<std::vector<Platform::IpAddress>> found = _services.Transport->LookUp(address);
    // A dotted address connects within the step, and a name without one fails it there.
    if (found.IsCompleted()) {
        _clientPeer.Connect(GetFirstEndPoint(found.Result(), port, /*throwIfMoreThanOne=*/false));
        return;
    }
    // The join number is passed along because the coroutine may resume on a thread where `t_step`
    // does not hold this step.
    ConnectToFound(_lookups, weak_from_this(), StepJoinNumber(), step, found, port);
}

// Takes its values by copy, as they must last across the `co_await`. The weak pointer means that a
// slow lookup does not keep the peer alive.
Base::Task<> JoiningPeer::ConnectToFound(Base::TaskScope& /*scope*/, std::weak_ptr<JoiningPeer> weakPeer,
                                         std::uint64_t joinNumber, VelmorClientStatus step,
                                         Base::Task<std::vector<Platform::IpAddress>> found, std::uint16_t port) {
    std::optional<EndPoint> server;
    std::string error;
    try {
        server = GetFirstEndPoint(co_await found, port, /*throwIfMoreThanOne=*/false);
    } catch (...) {
        error = Base::ErrorText();
    }
    const auto self = weakPeer.lock();
    if (!self) co_return;
    self->RunAsStep(joinNumber, [&] {
        // The join's deadline may have ended it while the name was looked up.
        if (!self->IsCurrentStep()) return;
        try {
            // Thrown again so that a failed lookup and a failed connect are reported in one place.
            if (!server) throw Base::ArgumentError(error);
            self->_clientPeer.Connect(*server);
        } catch (...) {
            self->ReportFailure(step, Base::ErrorText());
        }
    });
}

// Reports `JoiningRoom` for the second time in a join that came through `OnJoinInfo`. The status
// values then run 8, 6, 7, 8, 9, so they do not simply rise.
void JoiningPeer::JoinRoom() {
    if (SetAndReportStatus(JoiningRoom)) SendJoinRequest(CurrentJoin());
}

void JoiningPeer::SendJoinRequest(const Join& join) {
    const auto onResponse = [this](const MessageBase& message) {
        if (const auto* response = CastOrReport<JoinRoomResponse>(message, JoiningRoom)) OnJoinResponse(*response, {});
    };
    AskWhileJoining(JoinRoomRequest(Base::Required(join.Target, "JoinInfo").RoomId, join.JoinGameProperties),
                    MessageType::Of<JoinRoomResponse>(), onResponse);
}

void JoiningPeer::OnJoinResponse(const ResponseBase& response, std::optional<Base::Guid> roomId) {
    if (!response.Success()) {
        return ReportFailure(JoiningRoom, "JoinRoomResponse error: " + ToString(response.ResultCode));
    }
    // Written before `InRoom` is reported, so that the callback sees the final room. Without an
    // id, the room from the join info stands.
    if (roomId) {
        const std::scoped_lock lock(_mutex);
        Base::Required(_join.Target, "JoinInfo").RoomId = *roomId;
    }
    if (SetAndReportStatus(InRoom)) OnJoined();
}

void JoiningPeer::EndConnection() {
    // A subscriber may let go of the peer.
    const auto self = shared_from_this();
    _clientPeer.Disconnect();
    // Comes before the event, or it would wipe out a join that a subscriber begins in answer to
    // it.
    ResetState();
    _onDisconnected.Raise(SimpleDisconnectInfo(VelmorDisconnectReason::PeerLeave));
}

void JoiningPeer::OnConnectionLost(const IDisconnectInfo& info) {
    // Whoever hears of the loss may begin the next join at once, which the rest of this must leave alone.
    const auto hasRejoined = [this, before = _joinsBegun.load()] { return _joinsBegun != before; };

    // Read once, before subscribers can change it. The ranges depend on the numeric order of the
    // enum: 4 raises the match maker's event, 7 the game server's, and 0 or 11 only the general
    // one.
    const VelmorClientStatus status = Status();
    if (status >= ConnectingMatchMaking && status <= LeavingMatchMaking) _onDisconnectedFromMmServer.Raise(info);
    if (status >= ConnectingGameServer && status <= LeavingRoom) _onDisconnectedFromGameServer.Raise(info);
    _onDisconnected.Raise(info);
    // Checked again on the next line because `OnLost` may itself begin a join.
    if (!hasRejoined()) OnLost(info);
    if (!hasRejoined()) ResetState();
}

void JoiningPeer::ResetState() {
    // Released after the lock.
    StatusCallback dropped;
    const std::scoped_lock lock(_mutex);
    dropped.swap(_join.OnStatus);
    _join.MatchMakingProperties.Clear();
    _status = Offline;
    // Turns away the handlers and scheduled steps of the ended join. The handlers stay registered
    // until the next `BeginJoin`.
    ++_joinNumber;
}

// Without `change`, the current status is repeated to the callback. The listener hears only real
// changes, so a failure reported under the present status reaches the callback alone.
bool JoiningPeer::Report(std::optional<VelmorClientStatus> change, bool isSuccess, std::string error) {
    std::unique_lock lock(_mutex);
    // Asked under the lock that the change is made under: a loss may have ended the join since the step began.
    if (t_step.Peer == this && t_step.JoinNumber != _joinNumber) return false;
    const VelmorClientStatus status = change.value_or(_status);
    const VelmorClientStatus previous = std::exchange(_status, status);
    if (previous != status) _changes.emplace_back(previous, status);
    const StatusCallback callback = _join.OnStatus;
    const std::optional<JoinInfo> target = _join.Target;
    const std::uint64_t number = _joinNumber;
    lock.unlock();

    TellChanges();
    if (callback) callback({status, isSuccess, std::move(error)}, target);
    // False when the callback or the listener ended this join or began another, and the caller
    // must then stop its step.
    return JoinNumber() == number;
}

void JoiningPeer::TellChanges() {
    std::unique_lock lock(_mutex);
    // Whoever finds the flag set leaves its change in the queue for the loop already running. That
    // also covers a listener that changes the status from inside its own call.
    if (std::exchange(_isTelling, true)) return;
    // Outside the lock, but by one thread at a time, so that what the listener heard last is the last change.
    try {
        while (!_changes.empty()) {
            const auto [previous, status] = _changes.front();
            // Removed before the call, so a change whose listener throws is not told twice.
            _changes.pop_front();
            lock.unlock();
            OnStatusChanged(previous, status);
            lock.lock();
        }
    } catch (...) {
        // The listener throws with the lock released. Unless the flag is cleared under it, no
        // later change would be told.
        if (!lock.owns_lock()) lock.lock();
        _isTelling = false;
        throw;
    }
    _isTelling = false;
}

template <class T>
const T* JoiningPeer::CastOrReport(const MessageBase& message, VelmorClientStatus step) {
    // The result points into `message` and is good only as long as that is.
    const auto* typed = dynamic_cast<const T*>(&message);
    if (typed == nullptr) ReportFailure(step, fmt::format("Error casting {}", Base::TypeName<T>()));
    return typed;
}

std::optional<std::string> JoiningPeer::LogFailedResponse(std::string_view step, std::string_view typeName,
                                                          const ResponseBase* response) const {
    // Null stands for a message of the wrong type, and gets a different text from a response that
    // reports an error.
    if (response && response->Success()) return std::nullopt;
    std::string error = response ? fmt::format("{}: Error response {}", step, response->Message)
                                 : fmt::format("{}: Error casting {}", step, typeName);
    _services.Logger->Error(error);
    return error;
}

MessageCallback JoiningPeer::WhileJoining(MessageCallback handler) {
    return [this, number = StepJoinNumber(), handler = std::move(handler)](const MessageBase& message) {
        if (JoinNumber() == number) RunAsStep(number, [&] { handler(message); });
    };
}

void JoiningPeer::ListenWhileJoining(const MessageType& type, MessageCallback handler, bool callOnce) {
    Remember(Listen(type, WhileJoining(std::move(handler)), callOnce));
}

void JoiningPeer::AskWhileJoining(const RequestBase& request, const MessageType& responseType,
                                  MessageCallback handler) {
    Remember(Ask(request, responseType, WhileJoining(std::move(handler))));
}

void JoiningPeer::Remember(Base::Guid handlerId) {
    const std::scoped_lock lock(_mutex);
    _joinHandlers.push_back(handlerId);
}

// `name` is kept as a view until the task runs, so it must outlive the call, as string literals
// do.
void JoiningPeer::ScheduleStep(std::string_view name, std::function<void()> step) {
    const auto run = [name, number = StepJoinNumber(), step = std::move(step)](JoiningPeer& self) {
        try {
            if (self.JoinNumber() == number) self.RunAsStep(number, step);
        } catch (...) {
            // An exception ends in the log here, and is not reported as a failed join.
            self._services.Logger->Error(fmt::format("{} error: {}", name, Base::ErrorText()));
        }
    };
    _taskScheduler->ScheduleOnceOnNow(WeakAction(weak_from_this(), run));
}

// A failed send is logged and not passed on to the caller.
void JoiningPeer::SendMessage(const ISerializable& message, DeliveryOptions options) {
    try {
        _clientPeer.Send(message, options);
    } catch (...) {
        _services.Logger->Error("ScheduleOnceOnNow task error: " + Base::ErrorText());
    }
}

void JoiningPeer::StartPolling(int intervalMs) {
    _taskScheduler->ScheduleOnInterval(WeakAction(weak_from_this(), &JoiningPeer::Poll), 0, intervalMs,
                                       /*shortLiving=*/false);
}

void JoiningPeer::Poll() {
    while (const std::shared_ptr<IPacketInfo> packet = _clientPeer.PopNextPacket()) {
        // Each packet gets a task of its own, so an error in one does not stop the others, and the
        // captured pointer keeps its data alive until then.
        _taskScheduler->ScheduleOnceOnNow(WeakAction(weak_from_this(), [packet](JoiningPeer& self) {
            try {
                self.Dispatch(packet->Data());
            } catch (...) {
                self._services.Logger->Error("ClientOnPackageReceived  error: " + Base::ErrorText());
            }
        }));
    }
}

VelmorClientStatus JoiningPeer::Status() const {
    const std::scoped_lock lock(_mutex);
    return _status;
}

Base::Guid JoiningPeer::SessionId() const {
    const std::scoped_lock lock(_mutex);
    return _join.SessionId;
}

// Returns a copy, so that callers can use the join and its callbacks without holding the lock.
JoiningPeer::Join JoiningPeer::CurrentJoin() const {
    const std::scoped_lock lock(_mutex);
    return _join;
}

void JoiningPeer::SetStatusCallback(StatusCallback callback) {
    const std::scoped_lock lock(_mutex);
    // After the swap the old callback sits in the parameter, which is destroyed once the lock is
    // released.
    _join.OnStatus.swap(callback);
}

std::uint64_t JoiningPeer::JoinNumber() const {
    const std::scoped_lock lock(_mutex);
    return _joinNumber;
}

std::uint64_t JoiningPeer::StepJoinNumber() const {
    // Inside a step this is the step's own number, even if the join has since ended. What a stale
    // step registers is then stale too, and does not attach itself to the next join.
    return t_step.Peer == this ? t_step.JoinNumber : JoinNumber();
}

}  // namespace Velmor
