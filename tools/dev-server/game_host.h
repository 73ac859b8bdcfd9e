#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/network/transport/reliable_sock.h"
#include "framework/logging/log_summarizer.h"
#include "shared/model/storage/storage_container.h"
#include "tools/dev-server/hosted_room.h"
#include "tools/dev-server/server_options.h"

namespace Velmor {
struct AuthorizationRequest;
struct DirectJoinRandomRoomRequest;
struct JoinRoomRequest;
}  // namespace Velmor

namespace DevServer {

/// The game server: it takes each connection through greeting, authorization and a join, and from then on passes its
/// messages to its room.
///
/// Safe from any thread. One lock covers the tick and every call; the rooms' timers never take it, and it never waits
/// for a room: what the tick hands a room is posted to it, so a room stuck in a send holds up no other.
class GameHost {
public:
    /// Rooms at once, for the few players of a development machine and its tests. The connections that the socket
    /// admits are as many as these rooms seat.
    static constexpr int kRoomsServed = 32;

    /// Listens and ticks until `Stop`.
    static std::shared_ptr<GameHost> Start(const ServerOptions& options, Shared::Data::DataStorage storage);
    GameHost(const ServerOptions& options, Shared::Data::DataStorage storage);

    /// Closes the socket and ends the rooms. The destructor can't: a tick that is running would put it off.
    void Stop();

    /// For a join by identifier. Raises an error if that is taken, or the room can't start.
    void CreateRoom(Base::Guid roomId, const Velmor::PropertyDictionary& roomProperties);

    std::uint16_t Port() const { return _socket->LocalPort(); }
    int ConnectionCount() const;
    int RoomCount() const;

private:
    struct Connection {
        Velmor::EndPoint Remote;
        Velmor::PeerHandle Peer;
        /// What the room's error lines are summarised under while it handles this connection.
        std::string LogSender;
        bool WasGreeted = false;
        /// Empty until it is authorized.
        Base::Guid SessionId;
        std::shared_ptr<HostedRoom> Room;
    };

    void Tick();
    void GreetNewConnections();
    void DropFinishedRooms();

    bool OnConnect(const Velmor::EndPoint& endPoint);
    void OnDisconnect(const Velmor::EndPoint& endPoint, const Velmor::IDisconnectInfo& info);
    void OnPacket(const Velmor::EndPoint& endPoint, const Velmor::DataPacket& packet);
    void OnMessage(Connection& connection, const Velmor::UnwrappedMessage& message);

    void Authorize(Connection& connection, const Velmor::AuthorizationRequest& request);
    template <class Request, class Response>
    void AnswerJoin(Connection& connection, Velmor::ByteSpan request);
    template <class Response>
    void Join(Connection& connection, const Velmor::DirectJoinRandomRoomRequest& request);
    template <class Response>
    void Join(Connection& connection, const Velmor::JoinRoomRequest& request);
    template <class Response>
    void Enter(Connection& connection, std::shared_ptr<HostedRoom> room,
               const Velmor::PropertyDictionary& joinProperties);
    template <class Response>
    void Refuse(const Velmor::PeerHandle& peer, const std::string& reason);
    /// Those whose join a room's rules refused may try again.
    void ForgetRefusedJoins();

    std::shared_ptr<HostedRoom> FindRoom(Base::Guid roomId) const;
    std::shared_ptr<HostedRoom> AddRoom(Base::Guid roomId, int gameParametersId);

    const std::shared_ptr<Velmor::IVelmorLogger> _logger;
    // A peer may send bad messages by the thousand.
    Velmor::LogSummarizer _badMessages;
    /// The rooms' own lines: what their rules refuse, a peer can make them say again and again.
    const std::shared_ptr<Velmor::SummarizingLogger> _roomLogger;
    const Velmor::BinarySerializer _serializer;
    Velmor::TaskSchedulerFactory _schedulers;
    const std::shared_ptr<Platform::IUdpTransport> _transport;
    Shared::Data::FixedStorageContainer _storage;
    // Shared with the connections' senders, which the outbox calls on a timer thread.
    const std::shared_ptr<Velmor::IReliableSock> _socket;
    Outbox _outbox;

    const int _roomCapacity;

    // Before the rooms, whose rules may report a refusal until they end.
    std::mutex _refusedMutex;
    std::vector<std::pair<Base::Guid, std::weak_ptr<HostedRoom>>> _refused;

    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<HostedRoom>> _rooms;
    std::map<Velmor::EndPoint, Connection> _connections;
    Base::Stopwatch _sinceSweep;
    Base::Timer _tick;
};

}  // namespace DevServer
