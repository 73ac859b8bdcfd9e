/*
 * Gives the game one room at a time on top of the peer factory. Connect has the factory replace
 * the peer, joins in the way that the connect type selects, and disconnects again if the join
 * fails. Events and requests then go to the current peer only while the status is InRoom. Handler
 * ids are remembered so that Dispose can take them back, and _joiningPeer marks a join still under
 * way.
 */
#include "client/network/room/room_api.h"

#include "client/network/configuration/network_configuration.h"
#include "client/network/room/app_client_peer_factory.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/routes/route_provider.h"
#include "engine/engine.h"
#include "framework/logging/logger.h"
#include "framework/rooms/join_info.h"

namespace Code::Network {

void RoomApi::Describe(Engine::Schema<RoomApi>& schema) {
    schema.Inject(&RoomApi::_container, &RoomApi::_appClientPeerFactory, &RoomApi::_networkConfiguration,
                  &RoomApi::_routeProvider);
}

void RoomApi::OnInjected() {
    _connectionStatusProvider = _container->ResolveShared<IConnectionStatusProvider>();
    _logger = _container->ResolveShared<Velmor::IVelmorLogger>();
    // This object stays the same when the peer is replaced, so one fetch is enough, and SendEvent
    // can use it off the main thread, where the factory may not be called.
    _currentPeer = _appClientPeerFactory->Current();
}

void RoomApi::Dispose() {
    IAppClientPeer* peer = _currentPeer->Find();
    if (peer == nullptr) return;
    for (const Base::Guid& handlerId : std::exchange(_handlerIds, {})) peer->UnregisterOperationHandler(handlerId);
    // The join would go on without the battle, and leave a player in the room that nobody plays.
    if (_joiningPeer == peer) peer->DisconnectFromRoom();
}

Base::Task<> RoomApi::Connect(int gameParametersId, std::string playerId, std::string nickName,
                              std::function<void()> onConnected, std::vector<int> activeBoosterList) {
    // The single battle id picks the local peer and the Standalone branch of Join, whatever the
    // configuration says.
    const bool isLocal = gameParametersId == kSingleBattleParametersId;
    const ConnectType connectType = isLocal ? ConnectType::Standalone : _networkConfiguration->GetConnectType();
    _hasJoined = false;
    const Engine::Ref<IAppClientPeer> peer = _appClientPeerFactory->Create(isLocal);
    // The old ids went with the peer that Create destroyed, so handlers for this room must be
    // registered after that point.
    _handlerIds.clear();
    _joiningPeer = peer;

    try {
        const Velmor::JoinInfo joinInfo =
            co_await Join(*peer, connectType, gameParametersId,
                          {std::move(playerId), std::move(nickName), std::move(activeBoosterList)});
        if (connectType != ConnectType::DebugServer) _roomId = joinInfo.RoomId;
    } catch (...) {
        // A failed step leaves the transport connected.
        if (_currentPeer->Find() == peer.Get() && peer) {
            // Cleared first because the disconnect raises its signal on this thread, and a handler
            // that calls Dispose would otherwise disconnect again.
            _joiningPeer = nullptr;
            peer->DisconnectFromRoom();
        }
        throw;
    }
    _joiningPeer = nullptr;
    _hasJoined = true;
    // Outside the try block, so an error in the callback reaches the caller but doesn't leave the
    // room.
    if (onConnected) onConnected();
}

Base::Task<Velmor::JoinInfo> RoomApi::Join(IAppClientPeer& peer, ConnectType connectType, int gameParametersId,
                                           JoiningPlayer player) const {
    const INetworkConfiguration& configuration = *_networkConfiguration;
    switch (connectType) {
        case ConnectType::DebugServer:
            return peer.DirectJoinGame(configuration.GetGameServerAddress(), configuration.GetGameServerPort(),
                                       configuration.GetGameServerHttpPort(), std::move(player));
        case ConnectType::Cluster: {
            const Route route = _routeProvider->RequireRoute();
            return peer.DirectConnectToGameServerToRandomRoom(
                route.BackendId, route.MatchMakerAddress, route.MatchMakerPort, gameParametersId, std::move(player));
        }
        case ConnectType::Standalone:
            return peer.DirectConnectToGameServerToRandomRoom(
                kConfiguredBackendId, configuration.GetGameServerAddress(), configuration.GetGameServerPort(),
                gameParametersId, std::move(player));
        default:
            ThrowUnsupported(connectType);
    }
}

Base::Task<> RoomApi::Disconnect() {
    // During a join the status is not InRoom yet, so this only logs; Dispose is what breaks off a
    // join.
    if (_connectionStatusProvider->IsConnectedToRoom()) {
        _appClientPeerFactory->Get().DisconnectFromRoom();
    } else {
        _logger->Error("Disconnect error: not in room");
    }
    co_return;
}

Base::Guid RoomApi::RegisterHandler(const Velmor::MessageType& type, Velmor::MessageCallback handler, bool callOnce) {
    const Base::Guid handlerId = _appClientPeerFactory->Get().RegisterHandler(type, std::move(handler), callOnce);
    _handlerIds.insert(handlerId);
    return handlerId;
}

void RoomApi::UnregisterOperationHandler(Base::Guid handlerId) {
    _handlerIds.erase(handlerId);
    _appClientPeerFactory->Get().UnregisterOperationHandler(handlerId);
}

void RoomApi::SendEvent(const Velmor::EventBase& eve) {
    if (_connectionStatusProvider->IsConnectedToRoom()) {
        _currentPeer->SendEvent(eve);
    } else {
        _logger->Error("SendEvent error: not in room");
    }
}

Base::Task<IRoomChannel::Response> RoomApi::Request(const Velmor::RequestBase& request,
                                                    const Velmor::MessageType& responseType) {
    if (_connectionStatusProvider->IsConnectedToRoom())
        return _appClientPeerFactory->Get().Request(request, responseType);

    const std::string error = "SendRequest error: not in room";
    _logger->Error(error);
    // Callers get the failure as a response of the type they expect, not as an exception. A type
    // whose Create gives no ResponseBase casts to null and is rejected below.
    const auto response = std::dynamic_pointer_cast<Velmor::ResponseBase>(std::shared_ptr(responseType.Create()));
    Base::Required(response, "A response class").SetError(error);
    return Base::Completed<Response>(response);
}

// Asks for no room, but raises an error when there is no peer.
int RoomApi::GetRtt() const {
    return _appClientPeerFactory->Get().GetRtt();
}

}  // namespace Code::Network
