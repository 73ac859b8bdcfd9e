/*
 * Tries out small interface widgets, each in a minimal scene of its own: counting numbers, a
 * moving fill, change effects, canvas scaling and links. Simulated time is advanced to points just
 * before or after a step, so the checks don't depend on exact frame boundaries. Replacing an
 * animation, hiding its node and unloading its scene are covered as separate ways for it to end.
 */
#include <gtest/gtest.h>

#include "client/services/widgets/counters.h"
#include "client/services/widgets/links.h"
#include "engine/graphics/screen.h"
#include "engine/ui/ui.h"
#include "tests/client/services/services_world.h"

namespace Code::Services {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

class SmallWidgetsTest : public testing::Test, public Testing::ServicesWorld {
protected:
    AnimatedNumberText& Number() {
        // Ten steps a second make one step every 100 ms.
        LoadScene(R"({"Text": {}, "AnimatedNumberText": {"_text": ".", "_stepsPerSecondCount": 10}})");
        return Find<AnimatedNumberText>();
    }
    std::string Shown() { return Find<Text>().GetText(); }
};

TEST_F(SmallWidgetsTest, ANumberCountsInEqualStepsAndEndsExactly) {
    AnimatedNumberText& number = Number();
    number.SetNumber(100, 5);
    EXPECT_EQ(Shown(), "100") << "the first is shown at once";

    // The difference of 1005 over ten steps gives whole steps of 100. The first is taken at once,
    // the ninth after that at 900 ms shows 1100, and the last sets 1105 directly, making up for
    // the lost 5.
    const auto counted = number.SetNumber(1105, 1);
    EXPECT_EQ(Shown(), "200");
    Advance(940ms);
    EXPECT_EQ(Shown(), "1100");
    Advance(60ms);
    EXPECT_EQ(Shown(), "1105");
    EXPECT_TRUE(counted.IsCompleted());

    number.SetNumber(7, 0.01f);
    EXPECT_EQ(Shown(), "7") << "too short for one step";
}

TEST_F(SmallWidgetsTest, AReplacedCountTouchesNothingAndHidingShowsTheEnd) {
    AnimatedNumberText& number = Number();
    number.SetNumber(0, 0);
    const auto replaced = number.SetNumber(1000, 1);
    Advance(60ms);
    number.SetNumber(2000, 1);
    Advance(60ms);
    // The new count starts from the replaced one's target: 1000 plus a first step of 100. The old
    // count was due for its second step at 100 ms, so at 120 ms it would have overwritten this.
    EXPECT_EQ(Shown(), "1100");
    // Replacement is a normal end for whoever awaits the old task, unlike the unloaded scene in
    // the fill test, which cancels.
    EXPECT_EQ(replaced.Status(), Base::TaskStatus::Succeeded);

    number.GetNode().SetActive(false);
    Advance(200ms);
    EXPECT_EQ(Shown(), "2000");
    EXPECT_EQ(Log.Errors(), Lines{});
}

TEST_F(SmallWidgetsTest, AFillMovesEvenlyAndEndsWithItsScene) {
    const Node& scene = LoadScene(R"({"Image": {}, "AnimatedFillingImage": {"_image": "."}})");
    auto& fill = Find<AnimatedFillingImage>();
    fill.SetValue(0.2f, 1);
    fill.SetValue(1, 1);
    Advance(500ms);
    // Halfway from 0.2 to 1 is 0.6. A 20 ms frame moves the fill by 0.016, within the tolerance.
    EXPECT_NEAR(Find<Image>().FillAmount(), 0.6f, 0.02f) << "to within a frame";
    Advance(600ms);
    EXPECT_EQ(Find<Image>().FillAmount(), 1);

    const auto cut = fill.SetValue(0, 1);
    UnloadScene(scene);
    Advance(100ms);
    EXPECT_EQ(cut.Status(), Base::TaskStatus::Canceled);
}

TEST_F(SmallWidgetsTest, RisingAndFallingHaveTheirOwnEffects) {
    const Node& root = LoadScene(R"({"Text": {}, "children": [{"name": "Up"}, {"name": "Down"}],
        "EventfulValueInt": {"_text": ".", "_onPositiveValue": [{"target": "Up", "activate": true}],
                                           "_onNegativeValue": [{"target": "Down", "activate": true}]}})");
    // Value, whether effects are disabled, and the child expected to light up. A rise lights Up, a
    // fall Down, an equal value neither; the jump to 9 is silent but still updates the text.
    const std::tuple<int, bool, std::string> steps[] = {
        {5, false, "Up"}, {5, false, ""}, {3, false, "Down"}, {9, true, ""}};
    for (const auto& [value, disableEffects, effect] : steps) {
        // The effects only activate, so both children are switched off before each step.
        for (Node* child : root.Children()) child->SetActive(false);
        Find<EventfulValueInt>().SetValue(value, disableEffects);
        EXPECT_EQ(Shown(), std::to_string(value));
        for (const Node* child : root.Children()) EXPECT_EQ(child->ActiveSelf(), child->Name() == effect) << value;
    }
}

TEST_F(SmallWidgetsTest, TheScalerTakesTheMatchOfTheNearestScreenShape) {
    World.System<Screen>().SetSize({2340, 1080});
    const auto matchWith = [&](const std::string& pairs) {
        const Node& root = LoadScene(R"({"CanvasScaler": {"mode": "MatchWidthOrHeight", "match": 0.5},
                                         "CanvasScalerMap": {"Matchs": [)" +
                                     pairs + "]}}");
        return root.GetComponent<CanvasScaler>()->Match();
    };

    // 2340 / 1080 is about 2.17, nearer to 2.22 for 2400 than to 1.78 for 1920.
    EXPECT_EQ(
        matchWith(R"({"Width": 1920, "Height": 1080, "Match": 0}, {"Width": 2400, "Height": 1080, "Match": 0.75})"),
        0.75f);
    // With no pairs to choose from, the scaler keeps its own match.
    EXPECT_EQ(matchWith(""), 0.5f);
    EXPECT_EQ(Log.Errors(), Lines{});
}

TEST_F(SmallWidgetsTest, LinksOpenTheirPages) {
    LoadScene(
        R"({"SimpleLink": {"url": "https://a.example"}, "URLOpener": {"_button": ".", "_link": "https://b.example"},
                  "Button": {"onClick": [{"target": ".", "call": "SimpleLink.OpenURL"}]}})");
    Find<Button>().Click();
    Find<URLOpener>().SetUrl("");
    Find<URLOpener>().OpenUrl();

    // Two pages in all, in this order; the calls after the click add no third.
    EXPECT_EQ(Application.OpenedUrls, (Lines{"https://a.example", "https://b.example"}));
}

}  // namespace
}  // namespace Code::Services
