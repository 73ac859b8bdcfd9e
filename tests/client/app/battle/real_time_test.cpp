#include <gtest/gtest.h>

#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/stats/project_stats_provider.h"
#include "tests/client/app/battle_harness.h"
#include "tests/support/poll_until.h"
#include "tools/dev-server/server.h"

namespace Code::Battle {
namespace {

using Services::CustomSceneEnum;
using Testing::PollUntil;
namespace Modes = Services::Project::GameParameters;

// On the real clock the transform sync, the socket and the room have threads of their own, for sanitizers to watch.
TEST(RealTimeBattleTest, ScenesComeAndGoWhileTheTimerThreadsRun) {
    const Base::LogCapture log;
    const DevServer::Server server;
    App::LaunchOptions options;
    options.Device.ConsentDialog = Platform::ConsentDialogState::DoesNotApply;
    options.Settings.Json = fmt::format(R"({{"RouterUrl": "http://127.0.0.1:{}"}})", server.HttpPort());
    options.AssetOverrides.Set("scenes/farm.json", "{}");
    App::Game game(options);
    Engine::Container& project = game.World().Project().GetContainer();
    const auto playUntil = [&](auto done) { return PollUntil([&] { return game.Frame(), done(); }); };
    const auto isOnTheFarm = [&] { return game.World().FindScene("Farm") != nullptr; };

    for (const int mode : {Modes::SINGLE, Modes::MULTIPLAYER, Modes::SINGLE}) {
        ASSERT_TRUE(playUntil(isOnTheFarm));
        Testing::DoTheFarmsPart(project);
        project.Resolve<Services::IProjectStatsProvider>().SetGameParameterId(mode);
        project.Resolve<Services::ICustomSceneManager>().LoadSceneAndSetActive(CustomSceneEnum::Game);

        // Animals get their driver after its spawn, and from then on every pass has something to send.
        const auto isDriven = [](const Character* one) { return !one->PlayerIndex() && one->OwningPlayerIndex() >= 0; };
        ASSERT_TRUE(playUntil([&] { return std::ranges::any_of(game.World().FindComponents<Character>(), isDriven); }));
        int frames = 100;
        ASSERT_TRUE(playUntil([&] { return --frames < 0; }));
        project.Resolve<Services::ICustomSceneManager>().LoadSceneAndSetActive(CustomSceneEnum::Farm);
    }
    ASSERT_TRUE(playUntil(isOnTheFarm));
    EXPECT_EQ(log.Errors().size(), log.Count("Social init")) << testing::PrintToString(log.Errors());
}

}  // namespace
}  // namespace Code::Battle
