/*
 * Hosts game rooms for clients that connect over UDP. A timer drives `Tick`, which lets the socket
 * work, settles refused joins, greets newcomers and, once a second, sweeps up finished rooms. The
 * socket's callbacks keep one `Connection` for each end point; a client has to authorize with a
 * session before it can join a room, and from then on its game messages go to that room.
 * Connections and rooms belong to `_mutex`, which the callbacks and private helpers don't take
 * themselves, so they count on a caller that holds it. Refusals that a room reports later go
 * through a list with a lock of its own.
 */
#include "tools/dev-server/game_host.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/logging/console_logger.h"
#include "framework/messages/session_messages.h"
#include "framework/rooms/room_flow_messages.h"
#include "shared/model/room/message_factory.h"
#include "shared/model/storage/global_parameter.h"
#include "shared/model/storage/storage_helpers.h"

namespace DevServer {

using namespace Velmor;

namespace {

constexpr std::chrono::milliseconds kTickInterval(10);
constexpr std::chrono::seconds kSweepInterval(1);
constexpr std::string_view kBadMessage = "[DevServer] Bad message from";
constexpr std::string_view kRoomLines = "[DevServer] The room's lines for";
constexpr int kBadMessageLines = 10;
constexpr std::chrono::seconds kBadMessageInterval(1);

class ConnectionSender final : public IPeerSender {
public:
    ConnectionSender(std::shared_ptr<IReliableSock> socket, EndPoint endPoint)
        : _socket(std::move(socket)), _endPoint(endPoint) {}

    void Send(const IPacketInfo& packetInfo) override {
        _socket->Send(_endPoint, packetInfo.Data(), packetInfo.Options());
    }
    int Mtu() const override { return _socket->Mtu(); }

private:
    // Shared, so the socket outlives the host's own hold on it for as long as a peer handle is
    // still in use elsewhere.
    const std::shared_ptr<IReliableSock> _socket;
    const EndPoint _endPoint;
};

/// A random join sends it as an int, "createroom" as a byte.
int GameParametersIdOf(const PropertyDictionary& roomProperties) {
    const PropertyValue& value = roomProperties.At(Shared::Gameplay::RoomProperty::GameParametersId);
    const auto* byte = value.GetIf<std::uint8_t>();
    // Both forms end as the same int, so a room made with the byte 24 is found by a random join
    // that asks for the int 24.
    return byte ? *byte : value.Get<int>();
}

int RoomCapacity(const Shared::Data::DataStorage& storage) {
    using Shared::Data::GlobalParameterNames::MaxPlayers;
    return Shared::Data::StorageHelpers::GetParameterValue<int>(storage, MaxPlayers);
}

}  // namespace

// The timer is set here and not in the constructor, because a weak pointer to the host can only be
// had once a shared one owns it.
std::shared_ptr<GameHost> GameHost::Start(const ServerOptions& options, Shared::Data::DataStorage storage) {
    auto host = std::make_shared<GameHost>(options, std::move(storage));
    // The host owns the timer, so a strong pointer in the callback would be a cycle that keeps
    // both alive for good.
    host->_tick = Base::Timer({}, kTickInterval, [weak = std::weak_ptr(host)] {
        if (const auto self = weak.lock()) self->Tick();
    });
    return host;
}

// Members are initialised in the order in which the class declares them, and the transport's limit
// must read `storage` before `_storage` takes it over. A transport given in the options is used as
// it is: the connection key, the faults and the limit of rooms times capacity apply only to the
// one made here.
GameHost::GameHost(const ServerOptions& options, Shared::Data::DataStorage storage)
    : _logger(std::make_shared<Code::Network::AppConsoleLogger>(LogLevel::Info)),
      _badMessages(*_logger, kBadMessageLines, kBadMessageInterval),
      _roomLogger(std::make_shared<Velmor::SummarizingLogger>(_logger, kBadMessageLines, kBadMessageInterval)),
      _schedulers(*_logger),
      _transport(options.Transport ? options.Transport
                                   : std::make_shared<Platform::UdpTransport>(
                                         Platform::UdpSettings{.ConnectionKey = options.ConnectionKey,
                                                               .ListenAddress = Platform::kLoopbackAddress,
                                                               .MaxConnections = kRoomsServed * RoomCapacity(storage),
                                                               .Faults = options.Faults})),
      _storage(std::move(storage)),
      _socket(std::make_shared<ReliableUdpSock>(*_logger, *_transport)),
      _outbox(_schedulers),
      _roomCapacity(RoomCapacity(*_storage.GetStorage())) {
    // The callbacks are in place before the socket listens, so that the first connection already
    // finds them.
    _socket->AddEventCallbacks(std::bind_front(&GameHost::OnPacket, this), std::bind_front(&GameHost::OnConnect, this),
                               std::bind_front(&GameHost::OnDisconnect, this));
    _socket->Listen(options.UdpPort);
}

// Taking the lock waits for a tick in progress. The connections go before the socket closes, so a
// disconnect reported by the closing finds no entry and does nothing.
void GameHost::Stop() {
    const std::scoped_lock lock(_mutex);
    _tick.Stop();
    _connections.clear();
    _rooms.clear();
    _outbox.Stop();
    _socket->Close();
}

// Throws for an empty or taken identifier, and through `AddRoom` when the server has all the rooms
// that it may have.
void GameHost::CreateRoom(Base::Guid roomId, const PropertyDictionary& roomProperties) {
    const std::scoped_lock lock(_mutex);
    if (roomId.IsEmpty() || FindRoom(roomId)) throw Base::ArgumentError("The room's identifier is empty or taken");
    AddRoom(roomId, GameParametersIdOf(roomProperties));
}

int GameHost::ConnectionCount() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_connections.size());
}

int GameHost::RoomCount() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_rooms.size());
}

void GameHost::Tick() {
    // Ticks that queued up behind a slow one would take every thread of the pool.
    const std::unique_lock lock(_mutex, std::try_to_lock);
    if (!lock) return;
    _socket->Tick();
    ForgetRefusedJoins();
    GreetNewConnections();
    // At a tick every 10 ms, roughly one in a hundred gets past this line.
    if (_sinceSweep.Elapsed() < kSweepInterval) return;
    DropFinishedRooms();
    _badMessages.Flush();
    _roomLogger->Flush();
}

// Not in `OnConnect`: until that has returned, the socket drops what is sent.
void GameHost::GreetNewConnections() {
    for (auto& [endPoint, connection] : _connections) {
        // `exchange` marks the connection and reads the old mark in one go, so the event is sent
        // once per connection.
        if (!std::exchange(connection.WasGreeted, true))
            _outbox.SendFrameworkMessage(ConnectedEvent(), connection.Peer);
    }
}

// A room may refuse a join after `Enter` has already noted the room in the connection. Until this
// has run, another join from that connection is answered with "Already in a room".
void GameHost::ForgetRefusedJoins() {
    std::vector<std::pair<Base::Guid, std::weak_ptr<HostedRoom>>> refused;
    {
        const std::scoped_lock lock(_refusedMutex);
        // Swapping empties the list under a short lock, so a room that reports a refusal doesn't
        // wait for the search below.
        refused.swap(_refused);
    }
    for (const auto& [sessionId, room] : refused) {
        for (auto& [endPoint, connection] : _connections) {
            // The room is compared as well as the session: a late refusal by one room must not
            // take the connection out of another.
            if (connection.SessionId == sessionId && connection.Room == room.lock()) connection.Room.reset();
        }
    }
}

void GameHost::DropFinishedRooms() {
    _sinceSweep.Restart();
    // Erasing comes before the checks are asked for, so what a check finds counts from the next
    // sweep on. A connection that still holds an erased room keeps it alive, but joins no longer
    // find it.
    std::erase_if(_rooms, [](const auto& room) { return room->IsFinished(); });
    for (const auto& room : _rooms) room->CheckFinished();
}

bool GameHost::OnConnect(const EndPoint& endPoint) {
    // Assigning replaces whatever was kept for this end point, so a client that connects again
    // starts without a session or room from before.
    _connections[endPoint] = {.Remote = endPoint,
                              .Peer = std::make_shared<ConnectionSender>(_socket, endPoint),
                              .LogSender = fmt::format("{} {}", kRoomLines, endPoint.ToString())};
    // Everyone may connect; whether there is a place for the peer is decided in `Authorize`.
    return true;
}

void GameHost::OnDisconnect(const EndPoint& endPoint, const IDisconnectInfo& info) {
    // The entry leaves the map at once but lives on in the node until the end of this function, so
    // its room and peer can still be used. For an unknown end point the node is empty.
    const auto entry = _connections.extract(endPoint);
    if (!entry) return;
    const Connection& connection = entry.mapped();
    const SummarizingLogger::Sender sender(connection.LogSender);
    if (connection.Room) connection.Room->Leave(connection.SessionId, info.Payload(), connection.LogSender);
    _outbox.Forget(connection.Peer);
}

void GameHost::OnPacket(const EndPoint& endPoint, const DataPacket& packet) {
    const auto logErrors = [&](const auto& work) {
        try {
            work();
        } catch (const std::exception& error) {
            const std::string source = fmt::format("{} {}", kBadMessage, endPoint.ToString());
            _badMessages.Error(source, fmt::format("{}: {}", source, error.what()));
        }
    };
    // A bad message loses only itself; a bad batch, what is left of it.
    logErrors([&] {
        // `at` throws for an end point without an entry, and the outer `logErrors` reports that
        // like any other bad message.
        Connection& connection = _connections.at(endPoint);
        const SummarizingLogger::Sender sender(connection.LogSender);
        // One packet can carry several messages. If the second of three throws while it is
        // handled, the inner `logErrors` catches it and the third is still read; if the reader
        // itself throws, the loop ends.
        for (BatchReader reader = PacketInfo::GetOffsetInfo(*packet.Buffer); const auto place = reader.Next();) {
            logErrors(
                [&] { OnMessage(connection, UnwrappedMessage(Slice(*packet.Buffer, place->Offset, place->Length))); });
        }
    });
}

void GameHost::OnMessage(Connection& connection, const UnwrappedMessage& message) {
    if (message.IsGameMessage) {
        // Game messages from a connection without a room are dropped without an answer or a log
        // line.
        if (!connection.Room) return;
        return connection.Room->Receive(
            Shared::Data::MessageFactory::DeserializeMessage(message.OperationCode(), _serializer, message.Data),
            message.Data.size(), connection.SessionId, connection.LogSender);
    }
    switch (message.OperationCode()) {
        case AuthorizationRequest::kOperationCode:
            return Authorize(connection, _serializer.DeserializeAs<AuthorizationRequest>(message.Data));
        case DirectJoinRandomRoomRequest::kOperationCode:
            return AnswerJoin<DirectJoinRandomRoomRequest, DirectJoinRandomRoomResponse>(connection, message.Data);
        case JoinRoomRequest::kOperationCode:
            return AnswerJoin<JoinRoomRequest, JoinRoomResponse>(connection, message.Data);
        default:
            // Other operation codes are ignored, so an unknown request gets no answer.
            return;
    }
}

// No backend knows the sessions, so any will do that tells this connection from the others.
void GameHost::Authorize(Connection& connection, const AuthorizationRequest& request) {
    const auto hasIt = [&](const auto& entry) { return entry.second.SessionId == request.SessionId; };
    AuthorizationResponse response;
    // These checks come first, so a session that is refused anyway never asks the socket to admit
    // its peer. A connection keeps its first session; asking for a second is refused.
    if (request.SessionId.IsEmpty() || !connection.SessionId.IsEmpty() || std::ranges::any_of(_connections, hasIt)) {
        response.ResultCode = ResultCode::NotAuthorized;
        response.Message = "The session is empty or in use, or the connection has one";
    } else if (!_socket->AdmitPeer(connection.Remote)) {
        response.ResultCode = ResultCode::NotAuthorized;
        response.Message = "The server is full";
    } else {
        // Set only on success, so a refused connection still has no session and may try again with
        // another.
        connection.SessionId = request.SessionId;
    }
    _outbox.SendFrameworkMessage(response, connection.Peer);
}

// Whatever goes wrong is told in the join's own response: a joining client doesn't listen for `ErrorResponse`.
template <class Request, class Response>
void GameHost::AnswerJoin(Connection& connection, ByteSpan request) {
    try {
        if (connection.SessionId.IsEmpty()) throw Base::InvalidOperationError("Not authorized");
        if (connection.Room) throw Base::InvalidOperationError("Already in a room");
        // The type of the decoded request picks the overload of `Join`. Decoding is inside the
        // `try` too, so a malformed request is refused like any other.
        Join<Response>(connection, _serializer.DeserializeAs<Request>(request));
    } catch (const std::exception& error) {
        Refuse<Response>(connection.Peer, error.what());
    }
}

// Takes the first room with the same parameters that admits the player, or else opens a new one
// under a fresh identifier. If there is no space for another room, `AddRoom` throws and
// `AnswerJoin` turns that into a refusal.
template <class Response>
void GameHost::Join(Connection& connection, const DirectJoinRandomRoomRequest& request) {
    const int gameParametersId = GameParametersIdOf(request.RoomProperties);
    const auto found = std::ranges::find_if(_rooms, [&](const auto& room) {
        return room->GameParametersId() == gameParametersId && room->Admits(request.JoinProperties);
    });
    Enter<Response>(connection, found != _rooms.end() ? *found : AddRoom(Base::Guid::NewGuid(), gameParametersId),
                    request.JoinProperties);
}

// Never opens a room. An unknown identifier and a room that doesn't admit the player give the same
// reason.
template <class Response>
void GameHost::Join(Connection& connection, const JoinRoomRequest& request) {
    const std::shared_ptr<HostedRoom> room = FindRoom(request.RoomId);
    if (!room || !room->Admits(request.Properties)) throw Base::InvalidOperationError("No such room is open");
    Enter<Response>(connection, room, request.Properties);
}

template <class Response>
void GameHost::Enter(Connection& connection, std::shared_ptr<HostedRoom> room,
                     const PropertyDictionary& joinProperties) {
    auto accepted = std::make_shared<Response>();
    // Compiled in only for a response type with such a field; a client that named the room itself
    // already knows the identifier.
    if constexpr (requires { accepted->RoomId; }) accepted->RoomId = room->GetRoomId();
    // The callback may run after the connection is gone, so it copies the session and the peer and
    // doesn't refer to the connection. Its pointer to the room is weak, so that a room which keeps
    // the callback doesn't keep itself alive. It only adds to `_refused` and leaves the connection
    // to a later tick.
    const auto refused = [this, sessionId = connection.SessionId, peer = connection.Peer,
                          weakRoom = std::weak_ptr(room)](const std::exception& error) {
        Refuse<Response>(peer, error.what());
        const std::scoped_lock lock(_refusedMutex);
        _refused.emplace_back(sessionId, weakRoom);
    };
    room->Join(connection.SessionId, connection.Peer, joinProperties, {std::move(accepted), refused});
    // Comes after `Join`, so that a join which throws leaves the connection without a room. A
    // refusal reported before this line isn't lost, as it waits in `_refused`.
    connection.Room = std::move(room);
}

// Also called from a room's callback, so it works from the peer handle alone and touches neither
// connections nor rooms.
template <class Response>
void GameHost::Refuse(const PeerHandle& peer, const std::string& reason) {
    _logger->Info(fmt::format("[DevServer] A join was refused: {}", reason));
    Response response;
    response.SetError(reason);
    _outbox.SendFrameworkMessage(response, peer);
}

std::shared_ptr<HostedRoom> GameHost::FindRoom(Base::Guid roomId) const {
    const auto found = std::ranges::find(_rooms, roomId, &HostedRoom::GetRoomId);
    return found != _rooms.end() ? *found : nullptr;
}

std::shared_ptr<HostedRoom> GameHost::AddRoom(Base::Guid roomId, int gameParametersId) {
    // Finished rooms count until a sweep has erased them, so a full server can take up to the next
    // sweeps to have space again.
    if (_rooms.size() >= kRoomsServed) throw Base::InvalidOperationError("The server is full");
    const HostedRoom::Services services{*_roomLogger, _schedulers, _storage};
    // `emplace_back` returns a reference into `_rooms`; the caller gets a shared pointer of its
    // own, which stays valid when the list changes.
    return _rooms.emplace_back(std::make_shared<HostedRoom>(services, roomId, gameParametersId, _roomCapacity));
}

}  // namespace DevServer
