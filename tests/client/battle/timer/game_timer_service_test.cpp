/*
 * Checks a countdown by collecting the timer's callbacks in one string, which shows their order
 * and any extra call. The handler and the service are bound in the scene's own container, so the
 * timer ends with the scene, while the fixture outlives it and would still hear a late callback.
 */
#include "client/battle/timer/game_timer_service.h"

#include <gtest/gtest.h>

#include "tests/client/battle/service_world.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;

class GameTimerServiceTest : public testing::Test, public Testing::ServiceWorld, public IGameTimerHandler {
protected:
    GameTimerServiceTest() {
        Engine::Container& scene = Scene.GetScene()->GetContainer();
        scene.Bind<IGameTimerHandler>().ToInstance(*this);
        scene.Bind<IGameTimerService>().To<GameTimerService>();
        Timer = scene.Resolve<IGameTimerService>();
    }

    void OnTimerActivateChanged(bool isActive) override { Heard += isActive ? "on " : "off "; }
    void OnTimerSecondTick(int seconds) override { Heard += fmt::format("{} ", seconds); }
    void OnTimerFinish() override { Heard += "finish"; }

    Engine::Node& Scene = LoadScene("{}");
    Engine::Injected<IGameTimerService> Timer;
    std::string Heard;
};

TEST_F(GameTimerServiceTest, ItTicksWholeSecondsAndFinishesOnce) {
    Timer->SetTime(2.5f);
    Advance(600ms);
    // Seconds are rounded down: 2.5 is announced as 2, and after 0.6 seconds the remaining 1.9 as
    // 1.
    EXPECT_EQ(Heard, "on 2 1 ");

    Advance(5s);
    EXPECT_EQ(Heard, "on 2 1 0 off finish");
    EXPECT_EQ(Timer->TimerTime(), 0);
}

TEST_F(GameTimerServiceTest, NoTimeAStopAndTheEndOfTheSceneAllPreventTheFinish) {
    Timer->SetTime(0);
    Advance(2s);
    // Setting zero reports only the switch-off, with no tick and no finish.
    EXPECT_EQ(std::exchange(Heard, {}), "off ");

    Timer->SetTime(1);
    Timer->Stop();
    Advance(2s);
    EXPECT_EQ(std::exchange(Heard, {}), "on 1 off ");

    Timer->SetTime(1);
    UnloadScene(Scene);
    Advance(2s);
    EXPECT_EQ(Heard, "on 1 ");
}

}  // namespace
}  // namespace Code::Battle
