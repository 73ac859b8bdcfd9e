/*
 * Wraps one framework peer for a room on a game server. Initialize must come first, as it builds
 * that peer, the pump and the disconnect watch. Each join clears the flag that DisconnectFromRoom
 * sets; the disconnect handler reads it to tell a lost connection from a wanted one, and the debug
 * join reads it to stop halfway. Received messages reach their handlers when FixedUpdate finds the
 * pump due.
 */
#include "client/network/room/remote_app_client_peer.h"

#include <fmt/format.h>

#include "client/network/peer/velmor_client_peer.h"
#include "client/network/room/app_client_peer_config.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/room/session_provider.h"
#include "client/network/routes/route_provider.h"
#include "framework/messages/enum_text.h"
#include "framework/rooms/room_flow_messages.h"
#include "shared/rules/host/host_apis.h"

namespace Code::Network {

using namespace Velmor;
namespace JoinProperty = Shared::Gameplay::JoinProperty;

namespace {

/// A game server wants a matchmaker's address with every room, though these rooms have none to report to.
constexpr char kMatchMakerUrl[] = "http://matchmaker.invalid";
/// The online mode. A debug room takes it as a byte.
constexpr std::uint8_t kDebugGameParametersId = 1;

// Takes a PropertyValue so that the id keeps its type: an int for a random room, a byte for a
// debug room.
PropertyDictionary RoomProperties(PropertyValue gameParametersId) {
    return {{Shared::Gameplay::RoomProperty::GameParametersId, std::move(gameParametersId)},
            {PropertyCode::RoomProperties::MatchMakerUrl, kMatchMakerUrl}};
}

}  // namespace

void AppClientPeer::Initialize(ClientPeerServices services) {
    _services = std::move(services);
    _clientPeer = VelmorClientPeer::Create({.Logger = _services.Logger,
                                            .TaskSchedulerFactory = _services.TaskSchedulerFactory,
                                            .Serializer = _services.Serializer,
                                            .RequestSender = _services.RequestSender,
                                            .Transport = _services.Transport},
                                           _services.StatusListener, *_services.FrameworkConfig);
    // The pump keeps only references, to the clock and to the logger that _services holds, so
    // _services must outlive it.
    _pump.emplace(GetClock(), *_services.Logger, _services.Config->ReceiveRate());
    WatchForDisconnects();
}

// The handler may run on another thread after this component is gone, so it captures shared
// pointers to what it needs and not this. Holding the framework's peer the same way would let that
// peer own itself through its own signal.
void AppClientPeer::WatchForDisconnects() {
    // The framework's peer is the one that calls, so it is there.
    _disconnected = _clientPeer->OnDisconnected().Connect(
        [&peer = *_clientPeer, isSelfDisconnect = _isSelfDisconnect, logger = _services.Logger,
         provider = _services.ConnectionStatusProvider](const IDisconnectInfo& info) {
            if (!*isSelfDisconnect && info.Reason() == VelmorDisconnectReason::ConnectionLost) {
                logger->Error(fmt::format("Connection lost on {} status.", EnumText(peer.GetStatus())));
            }
            provider->OnDisconnectedFromRoom().Raise();
        });
}

Base::Task<JoinInfo> AppClientPeer::JoinRoom(PropertyDictionary matchMakingProperties,
                                             PropertyDictionary joinGameProperties) {
    const Route route = _services.RouteProvider->RequireRoute();
    // The backend id and the matchmaker's address come from one read of the route, so they belong
    // together even if the route changes during the join.
    joinGameProperties.Add(JoinProperty::BackendId, route.BackendId);
    *_isSelfDisconnect = false;
    co_return co_await ClientPeer().JoinGame(route.MatchMakerAddress, route.MatchMakerPort, SessionId(),
                                             std::move(matchMakingProperties), std::move(joinGameProperties));
}

Base::Task<JoinInfo> AppClientPeer::DirectConnectToGameServerToRandomRoom(int backendId, std::string gameServerAddress,
                                                                          std::uint16_t gameServerPort,
                                                                          int gameParametersId, JoiningPlayer player) {
    *_isSelfDisconnect = false;
    return ClientPeer().DirectConnectToGameServerToRandomRoom(gameServerAddress, gameServerPort, SessionId(),
                                                              RoomProperties(gameParametersId),
                                                              player.JoinProperties(backendId));
}

// Works in two steps: the HTTP port takes the request for a room that lists this session as its
// one player, then the game port takes the join under the same session id. The backend id is the
// configured one, so no route is needed.
Base::Task<JoinInfo> AppClientPeer::DirectJoinGame(std::string gameServerAddress, std::uint16_t gameServerPort,
                                                   std::uint16_t httpPort, JoiningPlayer player) {
    *_isSelfDisconnect = false;
    const PropertyDictionary playerProperties{{PropertyCode::RoomProperties::GameMode, kDebugGameParametersId}};
    CreateRoomRequest request(RoomProperties(kDebugGameParametersId), {{SessionId(), playerProperties}});
    request.RoomId = Base::Guid::NewGuid();

    const auto room = co_await _services.RequestSender->SendRequest<CreateRoomResponse>(
        fmt::format("http://{}:{}", gameServerAddress, httpPort), request);
    // A failed response has no room, and joining no room means joining a random one.
    if (!room.Success()) throw VelmorClientException(room.Message);
    // The client has left during the wait.
    if (*_isSelfDisconnect) throw Base::OperationCanceled();

    // Joins the id from the response, not the one proposed in the request, so the server has the
    // last word.
    co_return co_await ClientPeer().DirectConnectToGameServer(gameServerAddress, gameServerPort, SessionId(),
                                                              room.RoomId, player.JoinProperties(kConfiguredBackendId));
}

Base::Task<JoinInfo> AppClientPeer::DirectJoinGame(std::string gameServerAddress, std::uint16_t gameServerPort,
                                                   Base::Guid roomId) {
    *_isSelfDisconnect = false;
    const PropertyDictionary properties{{JoinProperty::BackendId, _services.RouteProvider->RequireRoute().BackendId}};
    co_return co_await ClientPeer().DirectConnectToGameServer(gameServerAddress, gameServerPort, SessionId(), roomId,
                                                              properties);
}

void AppClientPeer::DisconnectFromRoom() {
    *_isSelfDisconnect = true;
    // The flag is set before this call because the disconnect handler reads it and may run before
    // Disconnect returns. A debug join still waiting for its HTTP answer sees it too and gives up.
    ClientPeer().Disconnect();
}

Base::Guid AppClientPeer::RegisterHandler(const MessageType& type, MessageCallback handler, bool callOnce) {
    return ClientPeer().RegisterHandler(type, std::move(handler), callOnce);
}

void AppClientPeer::UnregisterOperationHandler(Base::Guid handlerId) {
    ClientPeer().UnregisterOperationHandler(handlerId);
}

void AppClientPeer::SendEvent(const EventBase& eve) {
    const std::scoped_lock lock(_queueSync);
    if (_services.CheckInRoom()) ClientPeer().SendEvent(eve);
}

// Unlike SendEvent this checks no status; RoomApi does so before it calls.
Base::Task<IRoomChannel::Response> AppClientPeer::Request(const RequestBase& request, const MessageType& responseType) {
    return ClientPeer().Request(request, responseType);
}

// Uses the room's own framework peer, so the end of a ping reaches the handler from
// WatchForDisconnects as well.
Base::Task<int> AppClientPeer::Ping(std::string address, std::uint16_t port, int timeoutMs) {
    return ClientPeer().Ping(address, port, timeoutMs);
}

int AppClientPeer::GetRtt() const {
    return ClientPeer().GetRtt();
}

int AppClientPeer::GetPing() const {
    return ClientPeer().GetPing();
}

void AppClientPeer::FixedUpdate() {
    // Steps can come before Initialize, when there is no pump. Once there is one, _clientPeer is
    // set too, since Initialize makes it first.
    if (_pump) _pump->RunIfDue([this] { _clientPeer->ProcessMessages(); });
}

void AppClientPeer::OnDestroy() {
    if (_clientPeer && _clientPeer->GetStatus() != VelmorClientStatus::Offline) _clientPeer->Disconnect();
}

Base::Guid AppClientPeer::SessionId() const {
    // Read anew each time. DirectJoinGame reads it on both sides of its HTTP wait, so the session
    // must not change meanwhile.
    return _services.SessionProvider->SessionId();
}

}  // namespace Code::Network
