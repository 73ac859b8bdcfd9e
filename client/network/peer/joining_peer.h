#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "client/network/peer/client_status.h"
#include "client/network/peer/message_type.h"
#include "client/network/transport/client_peer.h"
#include "framework/rooms/matchmaking_messages.h"

namespace Velmor {

class IRequestSender;

enum class JoinType { RandomJoin = 1, DirectJoin = 2, CreateGame = 3 };

using DisconnectSignal = Base::Signal<const IDisconnectInfo&>;

/// What a client peer works with. It is shared because the peer's timer threads may outlast its owner.
struct PeerServices {
    std::shared_ptr<IVelmorLogger> Logger;
    std::shared_ptr<ITaskSchedulerFactory> TaskSchedulerFactory;
    std::shared_ptr<const ISerializer> Serializer;
    std::shared_ptr<IRequestSender> RequestSender;
    std::shared_ptr<Platform::IUdpTransport> Transport;
};

/// What the two client peers share: a connection, its status, and the steps that lead into a room.
///
///     matchmaker:   connect, `ConnectedEvent`, authorize, enter matchmaking, `JoinInfoEvent`, disconnect
///     game server:  connect, `ConnectedEvent`, authorize, join
///
/// Steps run on the caller's, the dispatching and the pool's threads, and a loss arrives on the socket's. One small
/// lock guards the state, and nothing is called under it. Each join has a number, so that a step that was on its way
/// when its join ended does nothing: a step knows its join, and a report of an ended join's step changes nothing, even
/// when the join ends while the step runs. The listener hears the changes one at a time and in their order, so a change
/// made on one thread while another thread tells of an earlier one is told by that other thread, after it.
class JoiningPeer : public std::enable_shared_from_this<JoiningPeer> {
public:
    using RoomsCallback = std::function<void(const std::vector<RoomInfo>&)>;

    virtual ~JoiningPeer() = default;

    /// In packets.
    int GetSendQueueSize() const { return _clientPeer.GetSendQueueLength(); }

protected:
    using StatusCallback = std::function<void(const VelmorConnectionStatus&, const std::optional<JoinInfo>&)>;

    static constexpr int kMatchMakingWeight = 1;

    /// Keeps the constructors for the peers' `Create`.
    struct Key {
        explicit Key() = default;
    };

    struct Join {
        JoinType Type = JoinType::RandomJoin;
        Base::Guid SessionId;
        PropertyDictionary MatchMakingProperties;
        PropertyDictionary JoinGameProperties;
        /// What kind of room to look for, when a direct join names none.
        PropertyDictionary RoomProperties;
        std::optional<JoinInfo> Target;
        /// Hears every report, also repeated and failed ones.
        StatusCallback OnStatus;
        RoomsCallback OnRooms;
    };

    JoiningPeer(PeerServices services, int maxPacketSize, int sendTickMs);
    /// The part of construction that needs a shared pointer.
    void WatchConnection();

    // What the peers do differently.

    /// Registers for a framework message.
    virtual Base::Guid Listen(const MessageType& type, MessageCallback handler, bool callOnce) = 0;
    virtual void Forget(Base::Guid handlerId) = 0;
    /// Sends a framework request; returns the identifier of the handler that waits for its response.
    virtual Base::Guid Ask(const RequestBase& request, const MessageType& responseType, MessageCallback handler) = 0;
    virtual void Dispatch(ByteSpan packet) = 0;
    virtual void OnAuthorizedAtMatchMaker(JoinType type) = 0;
    virtual void OnEnteredMatchMaking(MatchMakingErrorCode errorCode) = 0;
    virtual void SendJoinRequest(const Join& join);
    virtual void OnStatusChanged(VelmorClientStatus /*prevStatus*/, VelmorClientStatus /*newStatus*/) {}
    virtual void OnJoined() {}
    virtual void OnLost(const IDisconnectInfo& /*info*/) {}
    /// Ends the join, and returns to `Offline` without a report.
    virtual void ResetState();

    // The steps.

    /// Replaces the current join, and returns its number for `RunAsStep`.
    std::uint64_t BeginJoin(Join join);
    /// Runs `step` as a step of the join with that number: if that join ends meanwhile, its reports change nothing.
    void RunAsStep(std::uint64_t joinNumber, const std::function<void()>& step);
    void ConnectToMatchMaker(const std::string& address, std::uint16_t port);
    void EnterMatchMaking();
    void GetRooms();
    void CreateGame();
    void OnJoinInfo(const std::optional<JoinInfo>& joinInfo);
    /// At the join's target.
    void ConnectToGameServer();
    void OnJoinResponse(const ResponseBase& response, std::optional<Base::Guid> roomId);
    void EndConnection();

    // These two give false when a callback has ended the join, so that the step must not go on.
    bool SetAndReportStatus(VelmorClientStatus status, std::string text = {}) {
        return Report(status, true, std::move(text));
    }
    bool ReportCurrentStatus(bool isSuccess = true, std::string error = {}) {
        return Report({}, isSuccess, std::move(error));
    }
    void ReportFailure(VelmorClientStatus status, std::string error) { Report(status, false, std::move(error)); }

    /// Unless the message is a successful `T`, logs what is wrong and returns that text.
    template <class T>
    std::optional<std::string> LogFailedResponse(std::string_view step, const MessageBase& message) const {
        return LogFailedResponse(step, Base::TypeName<T>(), dynamic_cast<const T*>(&message));
    }

    /// A handler of the current join: it does nothing once that has ended. It runs inside a dispatch, which keeps the
    /// peer alive.
    MessageCallback WhileJoining(MessageCallback handler);
    void ListenWhileJoining(const MessageType& type, MessageCallback handler, bool callOnce);
    void AskWhileJoining(const RequestBase& request, const MessageType& responseType, MessageCallback handler);
    /// Runs a step of the current join on the pool, and logs its error as "`name` error".
    void ScheduleStep(std::string_view name, std::function<void()> step);

    /// Queues the message at once, so messages leave in the order they were sent. An error is only logged.
    void SendMessage(const ISerializable& message, DeliveryOptions options);
    /// Dispatches each packet as a task of its own, so in no certain order.
    void StartPolling(int intervalMs);

    VelmorClientStatus Status() const;
    /// False in a step whose join has ended.
    bool IsCurrentStep() const { return StepJoinNumber() == JoinNumber(); }
    Base::Guid SessionId() const;
    Join CurrentJoin() const;
    void SetStatusCallback(StatusCallback callback);

    const PeerServices _services;
    const std::shared_ptr<ITaskScheduler> _taskScheduler;
    ClientPeer _clientPeer;
    DisconnectSignal _onDisconnected;
    DisconnectSignal _onDisconnectedFromMmServer;
    DisconnectSignal _onDisconnectedFromGameServer;

private:
    bool Report(std::optional<VelmorClientStatus> change, bool isSuccess, std::string error);
    void TellChanges();
    std::optional<std::string> LogFailedResponse(std::string_view step, std::string_view typeName,
                                                 const ResponseBase* response) const;
    template <class T>
    const T* CastOrReport(const MessageBase& message, VelmorClientStatus step);
    void AuthorizeWhenConnected(VelmorClientStatus step, std::function<void()> onAuthorized);
    /// Looks the name up on a thread of its own, so that a slow name holds up neither the caller nor the join's
    /// deadline, and connects once it is found, unless the join has ended by then. A name with no address fails `step`.
    void ConnectOnceFound(VelmorClientStatus step, const std::string& address, std::uint16_t port);
    /// Resumes on the lookup's thread.
    static Base::Task<> ConnectToFound(Base::TaskScope& scope, std::weak_ptr<JoiningPeer> weakPeer,
                                       std::uint64_t joinNumber, VelmorClientStatus step,
                                       Base::Task<std::vector<Platform::IpAddress>> found, std::uint16_t port);
    void JoinRoom();
    void OnConnectionLost(const IDisconnectInfo& info);
    void Poll();
    void Remember(Base::Guid handlerId);
    std::uint64_t JoinNumber() const;
    /// The number of the join whose step runs on this thread, or else of the current one.
    std::uint64_t StepJoinNumber() const;

    Base::Connection _lostConnection;
    /// The lookups of the joins' names; a lookup's connect ends with the peer.
    Base::TaskScope _lookups;
    std::atomic<std::uint64_t> _joinsBegun = 0;

    mutable std::mutex _mutex;
    VelmorClientStatus _status = VelmorClientStatus::Offline;
    Join _join;
    std::uint64_t _joinNumber = 0;
    std::vector<Base::Guid> _joinHandlers;
    Base::Guid _joinInfoEventId;
    /// Changes that the listener has still to hear, and whether a thread is telling them.
    std::deque<std::pair<VelmorClientStatus, VelmorClientStatus>> _changes;
    bool _isTelling = false;
};

}  // namespace Velmor
