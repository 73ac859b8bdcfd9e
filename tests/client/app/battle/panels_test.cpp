/*
 * Presses the buttons of the panels that end or interrupt a battle, and checks the prize paid, the
 * scenes loaded, the ads shown and the events sent. The constructor starts a single battle on a
 * cleared map, so a test begins in a running battle and reaches its panel by winning or through
 * Open. Tests that need a stage with an ad unload that battle and start another. Buttons are
 * tapped with time to react, or clicked directly where two presses must fall into the same frame.
 */
#include <gtest/gtest.h>

#include "client/battle/finish/game_finish_service.h"
#include "client/battle/finish/game_stats_provider.h"
#include "client/battle/panels/defeat_panel.h"
#include "client/battle/panels/disconnect_panel.h"
#include "client/battle/panels/return_to_menu_panel.h"
#include "client/battle/pendulum/pendulum_mini_game.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/battle/timer/game_timer_service.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/panels/panel_controller.h"
#include "engine/ui/button.h"
#include "shared/model/room/events.h"
#include "tests/client/app/battle/tapped_battle.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;
using Shared::Data::DeadReason;

class BattlePanelsTest : public testing::Test, public Testing::TappedBattle {
protected:
    BattlePanelsTest() {
        ClearMap();
        StartSingleBattle();
    }

    template <class Panel>
    void Open() {
        // Waits for the panel to open and then one second more, so that the taps that follow find
        // it in place.
        Await(Service<Services::IPanelController>().Open<Panel>(/*isInStack=*/true));
        Advance(1s);
    }
    void WinAndStopThePendulumAt(float multiplier) {
        Await(Service<IGameFinishService>().Win());
        Advance(500ms);
        // Waits first until the prize shown is a different one, and then for the needle to enter
        // the wanted sector. For 5 that is a text other than 50, then a multiplier of 5. The tap
        // thus comes just after the needle has entered, not when it is about to leave. A failed
        // ASSERT ends this helper only, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return TextAt("Pendulum/Prize") != std::to_string(int(10 * multiplier)); }));
        ASSERT_TRUE(StepUntil([&] { return Find<PendulumMiniGame>().CalculateMultiply() == multiplier; }));
        EXPECT_EQ(TextAt("Pendulum/Prize"), std::to_string(int(10 * multiplier)));
        Tap("Pendulum/StopButton");
        Advance(500ms);
    }
    /// Within one frame.
    Texts ScenesLoadedByPressingTwice(std::string_view button) {
        Texts scenes;
        const auto loads = World().SceneLoaded().Connect([&](Engine::Scene& scene) { scenes.push_back(scene.Name()); });
        // Clicking the button directly lets no frame pass between the two presses. The 10 s
        // afterwards leave time for a second load to show up in the list.
        for (int press = 0; press < 2; ++press) NodeAt(button).GetComponent<Engine::Button>()->Click();
        Advance(10s);
        return scenes;
    }
    int HammersAtTheFarm() {
        Tap("GameFinishPanel/FarmButton");
        // EXPECT rather than ASSERT, which can't be used in a function that returns a value.
        EXPECT_TRUE(StepUntil([&] { return IsLoaded("Farm"); }));
        return Service<Services::IHammerCurrencyProvider>().Amount();
    }
};

TEST_F(BattlePanelsTest, AWatchedAdMultipliesThePrize) {
    WinAndStopThePendulumAt(5);
    // The ad is left to run to its end here. A win is worth 10 hammers, so a multiplier of 5 makes
    // 50.
    ASSERT_TRUE(StepUntil([&] { return !IsShown("Pendulum"); }));

    EXPECT_EQ(TextAt("Results/Hammers/Amount"), "50");
    EXPECT_EQ(HammersAtTheFarm(), 50);
}

TEST_F(BattlePanelsTest, AClosedAdSpendsTheOneStopAndLeavesThePrize) {
    WinAndStopThePendulumAt(3);
    // Closing the ad early earns no multiplier, and the second tap on the stop button must not
    // bring up another ad. The plain 10 are paid.
    Tap("AdCard/Close");
    Advance(1s);
    Tap("Pendulum/StopButton");
    Advance(1s);

    EXPECT_FALSE(IsShown("AdCard"));
    EXPECT_EQ(HammersAtTheFarm(), 10);
}

TEST_F(BattlePanelsTest, ASectorOfTheDialBeginsAtItsLowerEdgeAndAnglesBelowZeroCountFromTheTop) {
    Await(Service<IGameFinishService>().Win());
    Advance(500ms);
    const auto& pendulum = Find<PendulumMiniGame>();
    Engine::Node& needle = NodeAt("Pendulum/Needle");

    // A sector includes its lower edge but not its upper one: 5 runs from -12 up to just below 12,
    // 3 from 12 up to just below 45. Below zero this puts -45 in the sector for 3, while 45 is
    // already in the one for 2.
    for (const auto& [angle, multiplier] : {std::pair{0.0f, 5.0f},
                                            {11.9f, 5},
                                            {12, 3},
                                            {45, 2},
                                            {89.9f, 2},
                                            {90, 1},
                                            {-12, 5},
                                            {-12.1f, 3},
                                            {-45, 3},
                                            {-90, 2}}) {
        // The needle is turned by hand and read at once; a frame in between could let it swing on.
        needle.SetLocalEulerAngles({0, 0, angle});
        EXPECT_EQ(pendulum.CalculateMultiply(), multiplier) << angle << " degrees";
    }
}

TEST_F(BattlePanelsTest, TheFarmButtonPaysOnceHoweverOftenItIsPressed) {
    Await(Service<IGameFinishService>().Win());

    EXPECT_EQ(ScenesLoadedByPressingTwice("GameFinishPanel/FarmButton"), Texts{"Farm"});
    EXPECT_EQ(Service<Services::IHammerCurrencyProvider>().Amount(), 10);
}

TEST_F(BattlePanelsTest, TwoFingersOnTheFinishPanelStartOneAdBetweenThem) {
    // Winning it leads to a stage that shows an ad on the way to the farm.
    constexpr int kStageBeforeAnAd = 2;
    // Both orders are tried, since whichever button is pressed first must keep the other from
    // starting an ad of its own.
    for (const auto& [first, second] : {std::pair{"GameFinishPanel/FarmButton", "Pendulum/StopButton"},
                                        {"Pendulum/StopButton", "GameFinishPanel/FarmButton"}}) {
        UnloadBattle();
        StartSingleBattle(kStageBeforeAnAd);
        Await(Service<IGameFinishService>().Win());
        Advance(500ms);

        for (const char* button : {first, second}) NodeAt(button).GetComponent<Engine::Button>()->Click();
        Advance(1s);

        EXPECT_TRUE(IsShown("AdCard")) << first;
        EXPECT_EQ(BattleErrors(), Texts{}) << first;
        // Closes the ad so that the second round doesn't find the first one's card still showing.
        Tap("AdCard/Close");
        Advance(1s);
    }
}

TEST_F(BattlePanelsTest, TheDisconnectPanelLoadsTheFarmOnce) {
    Open<DisconnectPanel>();

    EXPECT_EQ(ScenesLoadedByPressingTwice("DisconnectPanel/FarmButton"), Texts{"Farm"});
}

TEST_F(BattlePanelsTest, DefeatPanelNamesTheKillerAndGivesLivesFreeOrForAnAd) {
    auto& stats = Service<IGameStatsProvider>();
    const auto spawnRequests = [&] { return Sent<Shared::Data::PlayerIsReadyToSpawnEvent>().size(); };
    Lose<Shared::Data::PlayerIsReadyToSpawnEvent>();
    // Counting starts from here: one request after the free life, still one after a second tap on
    // the free button, and two once an ad has paid for a life.
    ForgetSent();
    Service<IPlayerCharacterStatsProvider>().SetFreeRespawns(1);

    stats.SetMyDeadReason(DeadReason::Bomb);
    Open<DefeatPanel>();
    EXPECT_EQ(TextAt("Killer"), "BOMB");
    Tap("DefeatPanel/FreeButton");
    EXPECT_EQ(spawnRequests(), 1);

    stats.SetMyDeadReason(DeadReason::FuckedTillDeath);
    stats.SetMyLastKillerCharacterIndex(99);
    Open<DefeatPanel>();
    EXPECT_EQ(TextAt("Killer"), "PLAYER");
    Tap("DefeatPanel/FreeButton");
    EXPECT_EQ(spawnRequests(), 1) << "the free life is spent";

    Tap("DefeatPanel/AdButton");
    EXPECT_TRUE(StepUntil([&] { return !IsShown("DefeatPanel"); }));
    EXPECT_EQ(spawnRequests(), 2);

    Open<DefeatPanel>();
    Tap("DefeatPanel/QuitButton");
    EXPECT_TRUE(Game().IsOver());
}

TEST_F(BattlePanelsTest, LeaveConfirmationStaysOrLeaves) {
    Open<ReturnToMenuPanel>();
    Tap("ReturnToMenuPanel/NoButton");
    EXPECT_FALSE(IsShown("ReturnToMenuPanel"));
    // Staying must not count as leaving. The same counter reads 1 after the other button.
    EXPECT_EQ(TimesLeft, 0);

    Open<ReturnToMenuPanel>();
    Tap("ReturnToMenuPanel/YesButton");
    EXPECT_TRUE(StepUntil([&] { return IsLoaded("Farm"); }));
    EXPECT_EQ(TimesLeft, 1);
}

TEST_F(BattlePanelsTest, TimeDoesNotRunOutBehindTheAdOfAPanelThatLeaves) {
    const auto leaveInTheLastSecond = [this](std::string_view button) {
        // One second is left on the clock, but 1.5 s pass with the ad on screen, so a timer that
        // went on running would finish the level.
        Service<IGameTimerService>().SetTime(1);
        Tap(button);
        Advance(1500ms);
        EXPECT_TRUE(IsShown("AdCard")) << button;
    };
    constexpr int kStageWithAnAd = 3;

    UnloadBattle();
    StartSingleBattle(kStageWithAnAd);
    Open<ReturnToMenuPanel>();
    leaveInTheLastSecond("ReturnToMenuPanel/YesButton");
    ASSERT_TRUE(StepUntil([&] { return IsLoaded("Farm"); }));

    // The first battle ended by going to the farm, so there is nothing to unload before this one.
    StartSingleBattle(kStageWithAnAd);
    Open<DefeatPanel>();
    leaveInTheLastSecond("DefeatPanel/HomeButton");
    ASSERT_TRUE(StepUntil([&] { return IsLoaded("Main"); }));

    // Covers both battles: neither may have reported a finish while its ad was showing.
    EXPECT_TRUE(Events("Level_Finish").empty());
}

}  // namespace
}  // namespace Code::Battle
