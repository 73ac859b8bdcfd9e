/*
 * Loads two widgets from JSON scenes and checks their visible effect: a booster badge that follows
 * its timer, and a button that opens a mail link. Each test binds the service its widget uses
 * before it loads the scene.
 */
#include <gtest/gtest.h>

#include "client/meta/register_types.h"
#include "client/services/economy/booster_timers_provider.h"
#include "engine/ui/ui.h"
#include "tests/client/services/services_world.h"

namespace Code::Meta {
namespace {

using namespace std::chrono_literals;

class WidgetsTest : public testing::Test, public Testing::TestWorld {
protected:
    WidgetsTest() : TestWorld(Testing::TypesWith(RegisterTypes)) {}
};

TEST_F(WidgetsTest, BoosterIsShownAndCountedDownWhileItsTimerRuns) {
    Services().Bind<Services::IBoosterTimersProvider>().To<Services::BoosterTimersProvider>();
    auto& timer = Services().Resolve<Services::IBoosterTimersProvider>().GetTimer(4);
    const Engine::Node& badge = *LoadScene(R"({
        "BoosterPresenter": {"_boosterId": 4, "_timerText": "Badge",
            "_onBoosterActivated": [{"target": "Badge", "activate": true}],
            "_onBoosterDeactivated": [{"target": "Badge", "activate": false}]},
        "children": [{"name": "Badge", "Text": {}}]})")
                                     .Find("Badge");
    EXPECT_FALSE(badge.ActiveSelf());

    // The text holds minutes and seconds only. 3725 seconds are 1:02:05, of which the hour is left
    // out, and 59.4 loses its fraction.
    for (const auto& [seconds, text] : {std::pair{3725.0f, "02:05"}, {59.4f, "00:59"}}) {
        timer.Start(seconds);
        // Gives the presenter time to refresh its text. The timer itself does not run down with
        // the world's clock here, or the text would be a second lower.
        Advance(1s);
        EXPECT_TRUE(badge.ActiveSelf());
        EXPECT_EQ(Find<Engine::Text>().GetText(), text);
    }

    // More than the 59.4 seconds that are left, so the timer runs out.
    timer.Update(60);
    Step();
    EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(WidgetsTest, SupportButtonOpensTheMailAddressAsWritten) {
    const auto application = std::make_shared<Testing::ScriptedApplication>();
    Services().Bind<Platform::IApplication>().ToInstance(application);
    LoadScene(R"({"Button": {}, "SupportWidget": {"_supportButton": ".",
        "_supportEmail": "help@farm.example", "_supportEmailSubject": "A%20question", "_supportEmailBody": "Hello"}})");

    Find<Engine::Button>().Click();

    // The configured subject is already percent-encoded; encoding it again would turn %20 into
    // %2520.
    EXPECT_EQ(application->OpenedUrls,
              std::vector<std::string>{"mailto:help@farm.example?subject=A%20question&body=Hello"});
}

}  // namespace
}  // namespace Code::Meta
