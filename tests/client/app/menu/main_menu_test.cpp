/*
 * Checks the main menu from a new player's first start: what the main panel shows for the profile
 * and stage, where its buttons lead, which character model is previewed, and the panel for a lost
 * connection. Most tests enter the menu, change a service behind it, and open the panel again so
 * that it reads the new state. Requests to leave are tested by clicking several buttons in one
 * frame and listing the scenes that load afterwards.
 */
#include "client/meta/menu/main_panel.h"
#include "client/meta/menu/no_internet_panel.h"
#include "client/services/stages/active_stage_service.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/stages/current_stage_provider.h"
#include "client/services/stages/stage_info_provider.h"
#include "client/services/stats/project_stats_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/ui/button.h"
#include "tests/client/app/menu/menu_fixture.h"

namespace Code::Meta {
namespace {

using namespace std::chrono_literals;
using namespace Services;

class MainMenuTest : public Testing::MenuFixture {
protected:
    /// Clicks within one frame, and gives the scenes that are loaded in the next second.
    Texts ScenesLoadedBy(const Texts& buttons) {
        Texts scenes;
        const auto loads = World().SceneLoaded().Connect([&](Engine::Scene& scene) { scenes.push_back(scene.Name()); });
        // Clicks the buttons directly, with no frame in between, so the later requests come before
        // the first one has loaded its scene.
        for (const auto& button : buttons) NodeAt(button).GetComponent<Engine::Button>()->Click();
        EXPECT_TRUE(IsShown("MainPanel/Loading"));
        Advance(1s);
        return scenes;
    }
};

TEST_F(MainMenuTest, FirstStartMakesAProfileThatLastsAndShowsItWithTheStage) {
    EnterMenu();

    const auto quest = Service<IActiveStageService>().GetQuest(StageType::Raw);
    EXPECT_EQ(OpenPanels(), Texts{"MainPanel"});
    EXPECT_TRUE(TextAt("ProfileButton").starts_with("Player_"));
    EXPECT_EQ(TextsIn("MainPanel/Quest"), (Texts{quest->Name(), std::to_string(quest->GoalValue())}));
    EXPECT_EQ(TextAt("Stages/Current/Number"), "1");
    EXPECT_EQ(EventValues("loading_steps", "step_name").back(), "11_Show_main_menu");

    // Copied as a string, because the player it is read from doesn't outlast `Quit`.
    const std::string id = Player().StringId;
    Quit();
    EnterMenu();
    EXPECT_EQ(Player().StringId, id);
}

TEST_F(MainMenuTest, EveryBossStageShowsTheScoreToBeat) {
    EnterMenu();
    // The number and the player's stage move up together, one per round, so the reopened panel
    // shows the very stage that is looked up. The loop ends when the provider has no stage of that
    // number.
    for (int number = 1; const IStageInfo* stage = Service<IStageInfoProvider>().TryGet(StageType::Raw, number);
         ++number) {
        if (stage->BossId() > 0) {
            Open<MainPanel>();
            const int goal = Service<IBossInfoProvider>().Get(stage->BossId())->ScoreGoal();
            EXPECT_EQ(TextsIn("MainPanel/Quest"), (Texts{"Outscore the boss", std::to_string(goal)})) << number;
        }
        Service<ICurrentStageProvider>().IncreaseStage(StageType::Raw);
    }
    // Shows that the loop got beyond the first boss. With no boss stage among those visited, the
    // checks above would not have run at all.
    EXPECT_GT(Service<ICurrentStageProvider>().Get(StageType::Raw), kFirstBossStage);
}

TEST_F(MainMenuTest, BattleButtonStartsASingleBattleEvenAfterAnOnlineOne) {
    EnterMenu();
    // Leaves the mode as an online battle would, so the button has to set it back to single
    // itself.
    Service<IProjectStatsProvider>().SetGameParameterId(Project::GameParameters::MULTIPLAYER);

    Tap("StartButton");

    EXPECT_TRUE(StepUntil([this] { return IsShown("ControlsPanel"); }));
    EXPECT_FALSE(IsLoaded("Main"));
    EXPECT_EQ(Service<IProjectStatsProvider>().GameParameterId(), Project::GameParameters::SINGLE);
}

TEST_F(MainMenuTest, OnlyTheFirstRequestToLeaveCounts) {
    ReplaceScene("game");
    EnterMenu();
    EXPECT_EQ(ScenesLoadedBy({"FarmButton", "StartButton", "FarmButton"}), Texts{"Farm"});
    // The farm came first, so the start button that followed it must leave no trace: neither a
    // mode nor a reported start.
    EXPECT_EQ(Service<IProjectStatsProvider>().GameParameterId(), 0);
    EXPECT_TRUE(Events("battle_loading_steps").empty());

    Quit();
    EnterMenu();
    EXPECT_EQ(ScenesLoadedBy({"StartButton", "StartButton", "FarmButton"}), Texts{"Game"});
    // The file also holds the events of the run before, so this single entry relies on that run
    // having reported no start.
    EXPECT_EQ(EventValues("battle_loading_steps", "step_name"), Texts{"1_start_button"});
}

TEST_F(MainMenuTest, BothSettingsButtonsOpenTheSettingsOverTheMenu) {
    EnterMenu();
    for (const char* button : {"MainPanel/SettingsButton", "ProfileButton"}) {
        Tap(button);
        Settle();
        EXPECT_EQ(OpenPanels(), (Texts{"MainPanel", "SettingsPanel"}));
        Tap("SettingsPanel/CloseButton");
        EXPECT_EQ(OpenPanels(), Texts{"MainPanel"});
    }
}

TEST_F(MainMenuTest, PreviewFollowsTheSelectionReusesItsModelsAndSurvivesAnUnknownCharacter) {
    ExpectedErrors = {"[CharacterPreviewer] No preview template for character with id '99'"};
    EnterMenu();
    const auto modelsShownFor = [this](int characterId) {
        Service<ISelectedCharacterProvider>().SelectCharacter(characterId, "test");
        Open<MainPanel>();
        std::vector<bool> shown;
        for (const Engine::Node* model : NodeAt("Previewer").Children()) shown.push_back(model->ActiveSelf());
        return shown;
    };

    // The first model comes from the character that was selected when the menu opened, and
    // character 3 adds the second. Going back to 1 switches the first on again without making a
    // third.
    EXPECT_EQ(modelsShownFor(3), (std::vector{false, true}));
    EXPECT_EQ(modelsShownFor(1), (std::vector{true, false}));
    // An unknown character leaves the last model showing, here that of character 1, and logs one
    // error.
    EXPECT_EQ(modelsShownFor(99), (std::vector{true, false}));
    EXPECT_EQ(Errors().size(), 1);
}

TEST_F(MainMenuTest, NoConnectionPanelOffersToQuitFromItsFourthOpening) {
    EnterMenu();
    for (int opening = 1; opening <= 5; ++opening) {
        Open<NoInternetPanel>(/*isInStack=*/true);
        // Openings 1 to 3 offer no way out, while 4 and 5 do. The first four are left by retrying,
        // which keeps the game running, and the fifth by quitting, which ends it.
        EXPECT_EQ(IsShown("ExitButton"), opening >= 4) << opening;
        Tap(opening < 5 ? "RetryButton" : "ExitButton");
        EXPECT_EQ(Game().IsOver(), opening == 5);
    }
}

}  // namespace
}  // namespace Code::Meta
