/*
 * Launches the whole game in a test harness and looks into its project container. Services are
 * asked for through their interfaces to prove that their dependencies can be met, and pairs of
 * lookups are compared to tell one shared object from a new one per request. The last test feeds a
 * JSON fragment in before the launch and reads the merged configuration afterwards, so options
 * have to be set before Launch() and services resolved after it.
 */
#include <gtest/gtest.h>

#include "client/battle/effects/particles_invoker.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/network/backend/app_meta_peer.h"
#include "client/network/discovery/routes_container.h"
#include "client/network/peer/velmor_client_peer.h"
#include "client/network/room/app_client_peer_config.h"
#include "client/network/room/app_client_peer_factory.h"
#include "client/services/audio/vibration_service.h"
#include "client/services/economy/wallet_provider.h"
#include "client/services/frame_update/frame_updater.h"
#include "client/services/lifecycle/dependency_injector.h"
#include "client/services/social/rate_us_service.h"
#include "client/services/social/store_review_flow.h"
#include "client/services/stages/available_npc_service.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/start/file_storage_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "client/services/timers/delay_awaiter.h"
#include "client/services/ui_events/ui_event_dispatcher.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "framework/scheduling/task_scheduler.h"
#include "tests/client/app/game_harness.h"

namespace Code::App {
namespace {

using namespace Services;

class ProjectInstallerTest : public testing::Test, public Testing::GameHarness {
protected:
    // The fold over the comma operator asks for the contracts from left to right and drops the
    // results, because the making itself is what is tested.
    template <class... Contracts>
    void Make() {
        (Service<Contracts>(), ...);
    }
};

// Services are made on first use, so a missing dependency would otherwise show only in the middle of a game.
TEST_F(ProjectInstallerTest, ServicesThatStartUpDoesNotNeedCanBeMade) {
    Launch();

    Make<IGlobalParameterProvider, IDependencyInjector, IDelayAwaiter, IFrameUpdater, IWalletProvider,
         IBossInfoProvider, ISelectedCharacterProvider, IRateUsService, IAvailableNpcService, IVibrationService,
         IStoreReviewFlow>();
    Make<Network::IRoutesContainer, Network::IAppMetaPeerFactory, Network::IAppClientPeerFactory>();
    Make<Battle::IPlayerCharacterStatsProvider, Battle::IParticlesInvokerConfiguration>();

    // Resolving the provider does not prove that its data was read: Get() is false when
    // data/storage.json cannot be parsed.
    EXPECT_TRUE(Service<IFileStorageProvider>().Get());
    EXPECT_EQ(Errors(), Texts{});
}

// The peers' configuration, the transform sync's scheduler and the UI bus are each one object that others meet in.
TEST_F(ProjectInstallerTest, SharedObjectsAreOneAndPeersAndSchedulersAreNew) {
    Launch();
    Engine::Container& project = World().Project().GetContainer();

    const auto& peers = project.Resolve<Velmor::IVelmorClientPeerConfig>();
    const auto& appPeers = project.Resolve<Network::IAppClientPeerConfig>();
    // A cast to a void pointer yields the address of the complete object. The two interfaces may
    // be different base subobjects of it, so their own addresses could differ even when the object
    // is one.
    EXPECT_EQ(dynamic_cast<const void*>(&peers), dynamic_cast<const void*>(&appPeers));
    EXPECT_EQ(
        std::tuple(peers.PollPackageQueueIntervalMs(), peers.StartOtherThreadMessageProcessing(), peers.MaxPacketSize(),
                   peers.SendTickMs(), appPeers.ReceiveRate(), appPeers.SyncersQueueProcessIntervalMs()),
        std::tuple(20, false, 300, 20, 30.0f, 33));

    EXPECT_EQ(dynamic_cast<void*>(&project.Resolve<IUiEventSubscribeController>()),
              dynamic_cast<void*>(&project.Resolve<IUIEventInvoker>()));
    EXPECT_EQ(project.ResolveShared<Velmor::ITaskScheduler>(), project.ResolveShared<Velmor::ITaskScheduler>());
    auto& schedulers = project.Resolve<Velmor::ITaskSchedulerFactory>();
    // The scheduler resolved directly is one object, while the factory and the peer lookup below
    // must give a different object on each request.
    EXPECT_NE(schedulers.GetTaskScheduler(), schedulers.GetTaskScheduler());
    EXPECT_NE(project.ResolveShared<Velmor::IVelmorClientPeer>(), project.ResolveShared<Velmor::IVelmorClientPeer>());
}

TEST_F(ProjectInstallerTest, ConfigurationOverridesOnlyTheFieldsItNames) {
    // The HTTP port and AnalyticsApiKey are left out on purpose: they show that a fragment is laid
    // over the defaults and does not replace them.
    Options.Settings.Json = R"({"ConnectType": "Standalone", "DebugServerGameServerPort": 9000, "AdSdkKey": "mine"})";
    Launch();

    const auto& network = Service<Network::INetworkConfiguration>();
    EXPECT_EQ(network.GetGameServerPort(), 9000);
    EXPECT_EQ(network.GetGameServerHttpPort(), Platform::kDevelopmentHttpPort);
    EXPECT_EQ(Service<KitKeys>().AdSdkKey, "mine");
    EXPECT_FALSE(Service<KitKeys>().AnalyticsApiKey.empty());
}

}  // namespace
}  // namespace Code::App
