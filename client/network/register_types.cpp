/*
 * Hands the type registry the client's network components, among them both kinds of room peer and
 * the factory that makes them from templates. It keeps no state and adds each type once.
 */
#include "client/network/register_types.h"

#include "client/network/backend/app_meta_peer.h"
#include "client/network/http/app_request_sender.h"
#include "client/network/local/local_app_client_peer.h"
#include "client/network/room/app_client_peer_factory.h"
#include "client/network/room/remote_app_client_peer.h"
#include "engine/engine.h"

namespace Code::Network {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<AppClientPeer>();
    types.Add<AppClientPeerFactory>();
    types.Add<AppMetaPeer>();
    types.Add<AppMetaPeerFactory>();
    types.Add<AppRequestSender>();
    types.Add<LocalAppClientPeer>();
}

}  // namespace Code::Network
