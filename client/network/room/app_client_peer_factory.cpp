/*
 * Keeps one current client peer and replaces it on request. Create tears down the old peer, clones
 * a template below the factory's node, fills it with services from the container, and only then
 * publishes it in the shared CurrentPeer. The main thread reaches the peer through Get, while
 * other threads send through CurrentPeer, whose mutex makes a replacement wait for a running send.
 */
#include "client/network/room/app_client_peer_factory.h"

#include "client/network/peer/request_sender.h"
#include "client/network/room/app_client_peer_config.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/room/session_provider.h"
#include "client/network/routes/route_provider.h"
#include "engine/engine.h"
#include "framework/scheduling/task_scheduler.h"
#include "platform/net/reliable_udp.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Network {
namespace {

IAppClientPeer& RequirePeer(IAppClientPeer* peer) {
    if (peer == nullptr) throw Base::MissingValueError("Peer is null");
    return *peer;
}

[[noreturn]] void FailCreation(const char* problem) {
    Base::Log::Error("{}", problem);
    throw Base::MissingValueError(problem);
}

}  // namespace

void CurrentPeer::Set(IAppClientPeer* peer) {
    const std::scoped_lock lock(_mutex);
    _peer = peer;
}

// The mutex is held for the whole send, not just while the pointer is read, so Set cannot swap the
// peer in the middle. It isn't recursive, so nothing under the peer's SendEvent may call Set or
// this method on the same thread.
void CurrentPeer::SendEvent(const Velmor::EventBase& eve) const {
    const std::scoped_lock lock(_mutex);
    RequirePeer(_peer).SendEvent(eve);
}

void AppClientPeerFactory::Describe(Engine::Schema<AppClientPeerFactory>& schema) {
    schema.Field("_appClientPeerTemplate", &AppClientPeerFactory::_appClientPeerTemplate);
    schema.Field("_localAppClientPeerTemplate", &AppClientPeerFactory::_localAppClientPeerTemplate);
    schema.Inject(&AppClientPeerFactory::_container);
}

IAppClientPeer& AppClientPeerFactory::Get() const {
    return RequirePeer(_appClientPeer->Find());
}

IAppClientPeer& AppClientPeerFactory::Create(bool isLocal) {
    Destroy();
    IAppClientPeer& peer = Instantiate(isLocal ? _localAppClientPeerTemplate : _appClientPeerTemplate);
    const ClientPeerServices services = ResolveServices();
    peer.Initialize(services);
    // A requested disconnect reports no status, so the old peer's InRoom would still stand and let
    // sends through before the new peer has joined.
    services.ConnectionStatusProvider->Reset();
    _appClientPeer->Set(&peer);
    return peer;
}

void AppClientPeerFactory::Destroy() {
    IAppClientPeer* peer = _appClientPeer->Find();
    if (peer == nullptr) return;
    // The peer is still the current one while the disconnect signal is raised here, so handlers
    // can reach it through Get.
    peer->DisconnectFromRoom();
    peer->Destroy();
    _appClientPeer->Set(nullptr);
}

IAppClientPeer& AppClientPeerFactory::Instantiate(const Engine::Ref<Engine::Node>& peerTemplate) {
    if (!peerTemplate) FailCreation("!!!!!!!!! _appClientPeerTemplate IS NULL");
    // Both checks look at the template before it is cloned, so a bad one leaves no stray node. The
    // old peer is already gone by then.
    if (peerTemplate->GetComponent<IAppClientPeer>() == nullptr) FailCreation("!!!!!!!!! component IS NULL");
    return *GetWorld().Instantiate(*peerTemplate, &GetNode()).GetComponent<IAppClientPeer>();
}

ClientPeerServices AppClientPeerFactory::ResolveServices() const {
    Engine::Container& container = *_container;
    // ConnectionStatusProvider and StatusListener must resolve to the same object, or the status
    // that the peer reports would never reach CheckInRoom.
    return {.Logger = container.ResolveShared<Velmor::IVelmorLogger>(),
            .Config = container.ResolveShared<IAppClientPeerConfig>(),
            .FrameworkConfig = container.ResolveShared<Velmor::IVelmorClientPeerConfig>(),
            .ConnectionStatusProvider = container.ResolveShared<IConnectionStatusProvider>(),
            .StatusListener = container.ResolveShared<Velmor::IVelmorClientPeerListener>(),
            .SessionProvider = container.ResolveShared<ICurrentSessionProvider>(),
            .RouteProvider = container.ResolveShared<IRouteProvider>(),
            .RequestSender = container.ResolveShared<Velmor::IRequestSender>(),
            .TaskSchedulerFactory = container.ResolveShared<Velmor::ITaskSchedulerFactory>(),
            .Serializer = container.ResolveShared<Velmor::ISerializer>(),
            .StorageContainer = container.ResolveShared<Shared::Data::IStorageContainer>(),
            .Transport = container.ResolveShared<Platform::IUdpTransport>()};
}

}  // namespace Code::Network
