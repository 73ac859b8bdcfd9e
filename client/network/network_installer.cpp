/*
 * Fills the dependency container with the platform's services and the network client's.
 * `BindPlatform` has to run before `InstallNetwork`, which reads the application's version while
 * it is installing. The `Bind...` helpers group the rest by layer, from logging and scheduling up
 * to the peers. Some values are made on the spot, such as the logger, the peer configuration and
 * the templates, while other bindings name a type or a factory for the container to use.
 */
#include "client/network/network_installer.h"

#include "client/network/backend/app_meta_peer.h"
#include "client/network/backend/client_storage_container.h"
#include "client/network/backend/player_storage.h"
#include "client/network/configuration/client_version_provider.h"
#include "client/network/discovery/client_server_info_provider.h"
#include "client/network/discovery/router_client.h"
#include "client/network/discovery/routes_container.h"
#include "client/network/http/app_request_sender.h"
#include "client/network/http/web_requester.h"
#include "client/network/peer/velmor_client_peer.h"
#include "client/network/room/app_client_peer_config.h"
#include "client/network/room/app_client_peer_factory.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/room/session_provider.h"
#include "client/network/routes/route_provider.h"
#include "engine/engine.h"
#include "framework/logging/console_logger.h"
#include "platform/device.h"

namespace Code::Network {

using namespace Platform;
using namespace Velmor;
using Engine::Container;

namespace {

// With `StartOtherThreadMessageProcessing` off, the framework peer leaves dispatching to calls of
// `ProcessMessages`. A tick of 20 ms comes to 1000 / 20 = 50 a second, and 33 ms to about 30.
constexpr AppClientPeerConfig::Values kPeerConfig{.PollPackageQueueIntervalMs = 20,
                                                  .StartOtherThreadMessageProcessing = false,
                                                  .MaxPacketSize = 300,
                                                  .SendTickMs = 20,
                                                  .ReceiveRate = 30,
                                                  .SyncersQueueProcessIntervalMs = 33};

template <class T>
Engine::Ref<T> TemplateOf(Container& container, const std::string& path) {
    // The asset store is resolved during installation, so it must be bound beforehand, and the
    // template must carry a component of type `T`.
    return container.Resolve<Engine::AssetStore>().Template(path).GetComponent<T>();
}

// Used as a transient factory, so it runs for a peer that is asked for, not during installation.
// The services it resolves need to be bound only by then.
std::shared_ptr<VelmorClientPeer> MakeFrameworkPeer(Container& container) {
    return VelmorClientPeer::Create({.Logger = container.ResolveShared<IVelmorLogger>(),
                                     .TaskSchedulerFactory = container.ResolveShared<ITaskSchedulerFactory>(),
                                     .Serializer = container.ResolveShared<ISerializer>(),
                                     .RequestSender = container.ResolveShared<IRequestSender>(),
                                     .Transport = container.ResolveShared<IUdpTransport>()},
                                    container.ResolveShared<IVelmorClientPeerListener>(),
                                    container.Resolve<IVelmorClientPeerConfig>());
}

void BindFramework(Container& container) {
    // Made by hand because the scheduler two lines below needs a logger at once.
    const auto logger = std::make_shared<AppConsoleLogger>(LogLevel::Info);
    container.Bind<IVelmorLogger>().ToInstance(logger);
    // A temporary factory supplies this scheduler and is gone when the statement ends. The factory
    // bound next is a separate object.
    container.Bind<ITaskScheduler>().ToInstance(TaskSchedulerFactory(*logger).GetTaskScheduler());
    container.Bind<ITaskSchedulerFactory>().To<TaskSchedulerFactory, IVelmorLogger>();
    container.Bind<ISerializer>().To<BinarySerializer>();
}

void BindHttp(Container& container) {
    container.Bind<IWebRequesterConfigProvider>().To<WebRequesterConfigProviderHardcoded>();
    // The first type given to `To` is the implementation, and those after it are the interfaces it
    // depends on. `IHttpClient` is not bound in this function but comes from `BindPlatform`.
    container.Bind<IWebRequester>().To<WebRequesterSystem, IWebRequesterConfigProvider, IHttpClient>();
    container.Bind<IRequestSender>().ToNewNode<AppRequestSender>();
}

void BindRoutes(Container& container) {
    container.Bind<IRouterClient>().To<RouterClient, IRequestSender, IVelmorLogger, INetworkConfiguration>();
    container.Bind<IClientServerInfoProvider>().To<ClientServerInfoProvider, IVelmorLogger, IRouterClient>();
    container.Bind<IRoutesContainer>().To<RoutesContainer>();
    container.Bind<IRouteProvider>().To<RouteProvider>();
}

void BindBackend(Container& container) {
    // One binding answers to both names, so the storage can be asked for through the shared
    // interface or as the concrete client type.
    container.Bind<Shared::Data::IStorageContainer, ClientStorageContainer>()
        .To<ClientStorageContainer, IRequestSender, IVelmorLogger, ISerializer, ITaskSchedulerFactory>();
    container.Bind<IClientPlayerStorage>().To<PlayerStorage, ISettingsStore>();
    container.Bind<IAppMetaPeerFactory>().ToTemplate(
        TemplateOf<AppMetaPeerFactory>(container, "templates/network/meta_peer_factory.json"));
}

void BindPeers(Container& container) {
    // The framework's peer and the app's peer read the same configuration object, so their
    // settings cannot drift apart.
    container.Bind<IVelmorClientPeerConfig, IAppClientPeerConfig>().ToInstance(
        std::make_shared<AppClientPeerConfig>(kPeerConfig));
    // Bound together so that the status changes the framework peer reports to its listener arrive
    // at the provider that others ask about the connection.
    container.Bind<IConnectionStatusProvider, IVelmorClientPeerListener>().To<ConnectionStatusProvider>();
    container.Bind<ICurrentSessionProvider>().To<CurrentSessionIdProvider>();
    container.Bind<IVelmorClientPeer>().ToTransientFactory(MakeFrameworkPeer);
    container.Bind<IAppClientPeerFactory>().ToTemplate(
        TemplateOf<AppClientPeerFactory>(container, "templates/network/client_peer_factory.json"));
}

}  // namespace

void BindPlatform(Container& container, Device& device) {
    container.Bind<ISettingsStore>().ToInstance(device.Settings);
    container.Bind<IApplication>().ToInstance(device.Application);
    container.Bind<IRandom>().ToInstance(device.Random);
    container.Bind<IHttpClient>().ToInstance(device.Http);
    container.Bind<IUdpTransport>().ToInstance(device.Udp);
    // The one advertising object serves both interfaces.
    container.Bind<IAdKit, IAdScreen>().ToInstance(device.Ads);
    container.Bind<IAnalyticsKit>().ToInstance(device.Analytics);
    container.Bind<ISocialKit>().ToInstance(device.Social);
    container.Bind<IReviewKit>().ToInstance(device.Review);
    container.Bind<IVibrator>().ToInstance(device.Vibrator);
}

void InstallNetwork(Container& container, const NetworkSettings& settings) {
    container.Bind<INetworkConfiguration>().ToInstance(std::make_shared<NetworkConfiguration>(settings));
    // Resolved immediately, which is why `IApplication` must already be bound.
    container.Bind<IClientVersionProvider>().ToInstance(
        std::make_shared<ClientVersionProvider>(container.Resolve<IApplication>().Version()));
    BindFramework(container);
    BindHttp(container);
    BindRoutes(container);
    BindBackend(container);
    BindPeers(container);
}

}  // namespace Code::Network
