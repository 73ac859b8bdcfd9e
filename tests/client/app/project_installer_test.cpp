#include <gtest/gtest.h>

#include "client/battle/effects/particles_invoker.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/network/backend/app_meta_peer.h"
#include "client/network/discovery/routes_container.h"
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
#include "client/services/values/global_parameters.h"
#include "tests/client/app/game_harness.h"

namespace Code::App {
namespace {

using namespace Services;

class ProjectInstallerTest : public testing::Test, public Testing::GameHarness {
protected:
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

    EXPECT_TRUE(Service<IFileStorageProvider>().Get());
    EXPECT_EQ(Errors(), Texts{});
}

TEST_F(ProjectInstallerTest, ConfigurationOverridesOnlyTheFieldsItNames) {
    Options.Settings.Json = R"({"ConnectType": "Standalone", "DebugServerGameServerPort": 9000, "AdSdkKey": "mine"})";
    Launch();

    const auto& network = Service<Network::INetworkConfiguration>();
    EXPECT_EQ(network.GetGameServerPort(), 9000);
    EXPECT_EQ(network.GetGameServerHttpPort(), Network::kDefaultHttpPort);
    EXPECT_EQ(Service<KitKeys>().AdSdkKey, "mine");
    EXPECT_FALSE(Service<KitKeys>().AnalyticsApiKey.empty());
}

}  // namespace
}  // namespace Code::App
