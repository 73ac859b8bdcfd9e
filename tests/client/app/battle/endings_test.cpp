/*
 * Plays battles to their endings, offline and against a local server, and checks what follows: the
 * panel's verdict, the hammers paid, the stage reached and the reported events. A test arranges
 * the map, the storage or the parameters before the battle starts; for an online one, `GoOnline`
 * copies them to the server. Several go on through `CollectReward` to the farm, since the reward
 * is paid on the panel's button and not at the win. The fixture's destructor adds that no battle
 * error was logged.
 */
#include <gtest/gtest.h>

#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/boss/boss_battle_controller.h"
#include "client/battle/camera/camera_controller.h"
#include "client/battle/finish/game_finish_service.h"
#include "client/battle/panels/game_finish_panel.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/score/combo_service.h"
#include "client/battle/score/score_service.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/stages/current_stage_provider.h"
#include "client/services/stages/stage_info_provider.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "shared/model/storage/storage_helpers.h"
#include "tests/client/app/battle_harness.h"
#include "tools/dev-server/server.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;
using namespace Services;
using namespace Shared::Data;
using namespace Testing::CharacterIds;
using namespace Testing::PickUpIds;
using BossScene = BossBattleController::BattleState;

constexpr int kBossStage = 5;
/// Longer than the timer of any stage played here.
constexpr auto kWholeBattle = 65s;

class EndingsTest : public testing::Test, public Testing::BattleHarness {
protected:
    static constexpr Vector3 kSpot = kSpawnPoint + Vector3(4, 0, 0);

    EndingsTest() { ClearMap(); }
    ~EndingsTest() override { EXPECT_EQ(BattleErrors(), Texts()); }

    int Stage() const { return Service<ICurrentStageProvider>().Get(StageType::Raw); }
    int Hammers() const { return Service<IHammerCurrencyProvider>().Amount(); }
    int RewardOf(int stage) const {
        return Service<IStageInfoProvider>().TryGet(StageType::Raw, stage)->HammerCurrencyReward();
    }

    /// One line for each "Level_Finish".
    Texts Finishes() const {
        Texts lines;
        for (const auto& [name, values] : Events("Level_Finish")) {
            // Gives, for instance, "single Win GameFinished stage 5 boss", so a whole finish
            // compares as one string and a second event shows as a second line.
            lines.push_back(fmt::format("{} {} {} stage {}{}", values.At("type_game"), values.At("result"),
                                        values.At("finish_reason"), values.At("stage"),
                                        values.At("is_boss") == "true" ? " boss" : ""));
        }
        return lines;
    }

    bool AwaitFinishPanel(Base::TimeSpan limit = 10s) {
        // The panel is looked up once and kept by reference, so the battle must be loaded by now
        // and stay loaded during the wait.
        return StepUntil([&panel = Find<GameFinishPanel>()] { return panel.IsOpened(); }, limit);
    }
    bool AwaitBossScene(BossScene state) {
        // Seventy-five seconds, since the scene may not begin until the battle's timer has run
        // out.
        return StepUntil([&scene = Find<BossBattleController>(), state] { return scene.CurrentState() == state; },
                         kWholeBattle + 10s);
    }
    bool AwaitFarm() {
        return StepUntil([&] { return IsLoaded("Farm"); });
    }
    bool ShowsVictory() const { return Find<GameFinishPanel>().GetPropertiesProvider()->Get<bool>("is_win"); }

    /// Lingers on the panel until the timer would have run out, and then takes what it offers to the farm.
    void CollectReward() {
        // A timer that still ran after the ending would go off here and change what the test
        // checks next.
        Advance(kWholeBattle);
        Tap("GameFinishPanel/FarmButton");
        ASSERT_TRUE(AwaitFarm());
    }

    void PressLeave() {
        Tap("PlayerOverlayPanel/SettingsButton");
        Advance(1s);
        Tap("GameSettingsPanel/LeaveButton");
    }

    void PlaceDeadlyBomb() {
        Storage().PickUps[kBomb]->Value1 = 100;
        PlaceLoot(GameItemType::PickUp, kBomb, kSpot);
    }

    // Finds the id by name and writes through the storage's own table. It sets `IntValue` alone,
    // so it suits integer parameters.
    void SetParameter(std::string_view name, int value) {
        const int id = StorageHelpers::GetParameter(Storage(), name).Id;
        Storage().GlobalParameters[id]->IntValue = value;
    }

    /// On a server that has the map as it has been arranged.
    void GoOnline() {
        DevServer::ServerOptions options;
        // A copy: what a test arranges after this call doesn't reach the server.
        options.Storage = std::make_shared<DataStorage>(Storage());
        Quit();
        StartOnlineBattle(Server.emplace(options));
    }

    // Optional so that a test can end the server while the client goes on. It is destroyed before
    // the harness, which is a base class.
    std::optional<DevServer::Server> Server;
};

TEST_F(EndingsTest, AWonStageQuestPaysOnceAndAdvancesTheStage) {
    Storage().Characters.At(kSheep).RespawnTimeMs = 1000;
    for (const float x : {-4.0f, 0.0f, 4.0f}) PlaceCharacter(kSheep, kSpawnPoint + Vector3(x, 0, 4));
    StartSingleBattle();
    const auto& quests = Service<IQuestTracker>();
    // Goes on until the tracker has no stage quest left. The wait inside covers the time in which
    // all the sheep are away, respawning after the second set above.
    while (quests.StageQuest()) {
        ASSERT_TRUE(StepUntil([&] { return !Characters(CharacterType::Sheep).empty(); }));
        Attack(Nearest(CharacterType::Sheep));
    }

    ASSERT_TRUE(AwaitFinishPanel());
    EXPECT_TRUE(ShowsVictory());
    EXPECT_EQ(Hammers(), 0) << "until the button is pressed";
    CollectReward();

    EXPECT_EQ(Hammers(), RewardOf(1));
    EXPECT_EQ(Stage(), 2);
    EXPECT_EQ(Finishes(), Texts{"single Win GameFinished stage 1"});
    EXPECT_EQ(EventValues("Level_Start", "game_number"), Texts{"1"});
}

TEST_F(EndingsTest, ADefaultStagePaysMoreAsItsNumberGrowsButNothingAsAStandIn) {
    const std::string shipped = World().Assets().ReadFile("config/stages.json");
    Quit();
    // Replaces the raw stages by a single default one and keeps the shipped text from
    // "_sheepStages" on, which has to follow the raw stages in the file. Set between `Quit` and
    // the next start, so that the new game reads it.
    Options.AssetOverrides.Set("config/stages.json", R"({"_rawStages": [
        {"_id": 9000, "_stageNumber": 3, "_isDefault": true, "_hammerCurrencyReward": 10, "_hammerIncreaseStep": 1.5,
         "_quest": {"id": 9000, "type": "SheepSex", "goalValue": 1, "timer": 60}}], )" +
                                                         shipped.substr(shipped.find(R"("_sheepStages")")));
    // 3 is the default stage's own number, and 14 agrees with 10 + 3 * 1.5 = 14.5 without its
    // fraction. Stage 4 has no entry, so the default stands in for it and pays nothing.
    for (const auto& [stage, reward] : {std::pair(3, 14), {4, 0}}) {
        StartSingleBattle(stage);
        Await(Service<IGameFinishService>().Win());
        EXPECT_EQ(Find<GameFinishPanel>().GetPropertiesProvider()->Get<int>("hammer_reward"), reward);
        UnloadBattle();
    }
}

TEST_F(EndingsTest, RunningOutOfTimeLoses) {
    StartSingleBattle();
    const int seconds = static_cast<int>(Service<IQuestTracker>().StageQuest()->Timer());
    // After 10.5 s a timer of, say, 60 has 49.5 left and shows "49s", which is 60 - 11.
    Advance(10500ms);
    EXPECT_TRUE(IsTextShown(fmt::format("{}s", seconds - 11)));

    ASSERT_TRUE(AwaitFinishPanel(kWholeBattle));
    // What was still on its way must not turn the loss into a win.
    Service<IQuestTracker>().IncreaseValue(QuestType::SheepSex, 100);
    EXPECT_FALSE(ShowsVictory());
    CollectReward();

    EXPECT_EQ(Hammers(), 0);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(Finishes(), Texts{"single Lose GameFinished stage 1"});
    EXPECT_NEAR(std::stoi(EventValues("Level_Finish", "duration").at(0)), seconds, 1);
}

TEST_F(EndingsTest, DeathLoses) {
    PlaceDeadlyBomb();
    StartSingleBattle();
    WalkTo(kSpot, 1.5f);

    ASSERT_TRUE(AwaitFinishPanel());
    EXPECT_FALSE(ShowsVictory());
    CollectReward();

    EXPECT_EQ(Hammers(), 0);
    EXPECT_EQ(Finishes(), Texts{"single Lose GameFinished stage 1"});
}

TEST_F(EndingsTest, ABeatenBossFliesAsFarAsTheScoreSays) {
    // The grass is eaten for points, so that the score passes the boss's goal.
    for (int i = 0; i < 16; ++i) PlaceLoot(GameItemType::PickUp, kGrass, kSpot);
    StartSingleBattle(kBossStage);
    WalkTo(kSpot, 1.5f);

    ASSERT_TRUE(AwaitBossScene(BossScene::MoveToAttackPoint));
    const float start = World().GetClock().Time();
    // The limit has to exceed the 9.5 s expected below, or the wait would fail before the time is
    // measured.
    ASSERT_TRUE(AwaitFinishPanel(11s));
    EXPECT_NEAR(World().GetClock().Time() - start, 9.5f, 0.15f);
    EXPECT_TRUE(ShowsVictory());

    const auto score = static_cast<float>(Service<IScoreService>().Score());
    const auto goal = static_cast<float>(Service<IActiveBossProvider>().BossInfo()->ScoreGoal());
    const float landing = NodeAt("BossLanding").Position().x;
    // The flight is ten units times score over goal, towards lower x: a score of one and a half
    // times the goal lands the boss 15 units from where it stood.
    EXPECT_NEAR(NodeAt("BossSpawn").Position().x - landing, 10 * score / goal, 0.01f);
    EXPECT_NEAR(PositionOf(Find<CameraController>()).x, landing, 0.01f);
    CollectReward();

    EXPECT_EQ(Hammers(), RewardOf(kBossStage));
    EXPECT_EQ(Stage(), kBossStage + 1);
    EXPECT_EQ(Finishes(), Texts{"single Win GameFinished stage 5 boss"});
    EXPECT_EQ(EventValues("video_ads_started", "placement"), Texts{"leave_from_battle"}) << "stage 6 is a third one";
}

TEST_F(EndingsTest, AScoreThatOnlyEqualsTheBossesGoalLoses) {
    StartSingleBattle(kBossStage);
    auto& score = Service<IScoreService>();
    const int goal = Service<IActiveBossProvider>().BossInfo()->ScoreGoal();
    while (score.Score() < goal) {
        // Without the reset a growing combo could raise the points and jump over the goal, which
        // this test has to hit exactly.
        Service<IComboService>().Reset();
        score.AddPoints(ScoreActionType::GrassEating);
    }
    ASSERT_EQ(score.Score(), goal);

    ASSERT_TRUE(AwaitBossScene(BossScene::Lose));
    EXPECT_TRUE(IsPlaying("LostCharge"));
    // The panel follows the scene: still closed at the moment of the loss, open within 2.1 s of
    // it.
    EXPECT_FALSE(Find<GameFinishPanel>().IsOpened());
    ASSERT_TRUE(AwaitFinishPanel(2100ms));
    EXPECT_FALSE(ShowsVictory());
    CollectReward();

    EXPECT_EQ(Hammers(), 0);
    EXPECT_EQ(Stage(), kBossStage);
    EXPECT_EQ(Finishes(), Texts{"single Lose GameFinished stage 5 boss"});
}

TEST_F(EndingsTest, NeitherTheTimerNorLeavingOverrulesADeathBeforeTheBoss) {
    PlaceDeadlyBomb();
    StartSingleBattle(kBossStage);
    for (int i = 0; i < 20; ++i) Service<IScoreService>().AddPoints(ScoreActionType::SheepSex);
    const auto timer = std::chrono::seconds(static_cast<int>(Service<IActiveBossProvider>().BossInfo()->Timer()));
    // Going to the bomb six seconds before the end lets the timer run out after the death, and
    // leaving is tried on top once the scene has begun. The finish must still read as a loss by
    // "GameFinished", not "Leave".
    Advance(timer - 6s);
    WalkTo(kSpot, 1.5f);
    ASSERT_TRUE(AwaitBossScene(BossScene::MoveToAttackPoint));

    PressLeave();
    ASSERT_TRUE(AwaitFinishPanel());
    EXPECT_FALSE(ShowsVictory());
    CollectReward();

    EXPECT_EQ(Stage(), kBossStage);
    EXPECT_EQ(Finishes(), Texts{"single Lose GameFinished stage 5 boss"});
}

TEST_F(EndingsTest, ABossWithoutAFigureIsBeatenWithoutTheScene) {
    // An empty configuration has no visual for the boss. The win then has to complete within a
    // second, far less than the scene takes.
    World().Assets().AddFile("config/battle/boss_battle.json", "{}");
    StartSingleBattle(kBossStage);

    Await(Service<IGameFinishService>().Win(), 1s);
    EXPECT_TRUE(ShowsVictory());
    EXPECT_TRUE(Log().Contains("[BossBattleConfiguration] No found boss visual with boss id 1!"));
}

TEST_F(EndingsTest, TheSceneMayGoInTheMiddleOfTheBossScene) {
    StartSingleBattle(kBossStage);
    const Base::Task<> ending = Service<IGameFinishService>().Win();
    ASSERT_TRUE(AwaitBossScene(BossScene::PrepareAttack));

    UnloadBattle();
    // Long enough for the rest of the scene, so a step that was still to come would have had its
    // chance to run on the unloaded battle.
    Advance(10s);
    EXPECT_EQ(ending.Status(), Base::TaskStatus::Canceled);
}

TEST_F(EndingsTest, LeavingGoesToTheFarmAndNothingOfThatBattleReachesTheNext) {
    StartSingleBattle();
    // 30 s here and 45 s in the next battle make 75, more than the timer of any stage played here,
    // so a timer left from the first battle would open the panel in the second.
    Advance(30s);
    Service<IScoreService>().AddPoints(ScoreActionType::SheepSex);
    PressLeave();
    ASSERT_TRUE(AwaitFarm());

    StartSingleBattle();
    Advance(45s);
    EXPECT_FALSE(Find<GameFinishPanel>().IsOpened());
    EXPECT_EQ(Finishes(), Texts{"single None Leave stage 1"});
    EXPECT_EQ(EventValues("Level_Finish", "points"), Texts{"10"});
    EXPECT_EQ(EventValues("Level_Start", "game_number"), (Texts{"1", "2"}));
    EXPECT_TRUE(Events("video_ads_started").empty());
}

TEST_F(EndingsTest, ABattleIsReportedWithItsOwnParametersFirstAndInOrder) {
    // Takes the first `count` parameters as they were reported, so the test checks their order as
    // well as their values.
    const auto leading = [](const Testing::AnalyticsEvent& event, std::size_t count) {
        Texts names;
        for (const auto& [name, value] : event.Parameters) {
            if (names.size() < count) names.push_back(fmt::format("{}={}", name, value));
        }
        return names;
    };
    StartSingleBattle(2);
    const std::string players = std::to_string(Service<IRepositoryContainer>().PlayerRepository().GetAll().Count());
    PressLeave();
    ASSERT_TRUE(AwaitFarm());

    EXPECT_EQ(leading(Events("Level_Start").at(0), 4),
              (Texts{"game_number=1", "players_amount=" + players, "stage=2", "type_game=single"}));
    Texts finish = leading(Events("Level_Finish").at(0), 13);
    ASSERT_EQ(finish.size(), 13);
    // The positions of the duration, the pings, the frame rate and the spikes, which vary from run
    // to run. The text after "=" is cut off, so their names and places still count.
    for (const int measured : {2, 7, 8, 9, 10}) finish[measured].erase(finish[measured].find('=') + 1);
    EXPECT_EQ(finish, (Texts{"game_number=1", "players_amount=" + players, "duration=", "result=None", "is_boss=false",
                             "finish_reason=Leave", "points=0",
                             "avg_ping=", "avg_fps=", "max_ping=", "spikes=", "stage=2", "type_game=single"}));
}

TEST_F(EndingsTest, LeavingAThirdStageIsReportedAfterItsAd) {
    StartSingleBattle(3);
    PressLeave();
    Advance(1s);
    EXPECT_TRUE(Device().Ads.ShowingCard());
    // A report sent as soon as the button is pressed would be caught here, while the ad is
    // showing.
    EXPECT_EQ(Finishes(), Texts());

    ASSERT_TRUE(AwaitFarm());
    EXPECT_EQ(Finishes(), Texts{"single None Leave stage 3"});
}

TEST_F(EndingsTest, ARamsNameStaysJustAboveItsHeadAsItGrows) {
    // One loot box then brings the experience of level 4, so a single pick-up takes the ram there
    // from level 1.
    SetParameter("ExperiencePerLootBox", Storage().CharacterLevels[4]->Experience);
    PlaceLoot(GameItemType::LootBox, 1, kSpot);
    GoOnline();
    // From the top of the horns up to the middle of the name, in pixels of the 720 rows of the screen.
    const auto clearance = [&](std::string_view look) {
        const Engine::Node& horns = NodeAt(fmt::format("Me/{}/pose/body/head/horns", look));
        const Engine::Sprite& sprite = horns.GetComponent<Engine::SpriteRenderer>()->GetSprite();
        // The part of the sprite above its pivot, in world units: with a pivot at 0.25 of the
        // height, three quarters of it. The node's scale is applied next, so the measure follows
        // the ram's growth.
        const float rise = (1 - sprite.Pivot().y) * sprite.Size().y / Engine::Sprite::kPixelsPerUnit;
        const Vector3 top = horns.Position() + Vector3(0, rise * horns.WorldScale().y, 0);
        const Engine::Camera& camera = Find<Engine::Camera>();
        return camera.WorldToScreenPoint(NodeAt("Me/Nickname").Position()).y - camera.WorldToScreenPoint(top).y;
    };
    ASSERT_TRUE(IsShown("Me/Level1"));
    const float small = clearance("Level1");

    WalkTo(kSpot, 1.5f);
    ASSERT_TRUE(StepUntil([&] { return IsShown("Me/Level4"); }));
    const float grown = clearance("Level4");
    // Clear of the horns, and near enough to them to be read as theirs.
    for (const float above : {small, grown}) {
        EXPECT_GT(above, 10);
        EXPECT_LT(above, 60);
    }
    EXPECT_GE(grown, small) << "the name rises with the head";
}

TEST_F(EndingsTest, OnlineARamThatHasGrownBestsTheQueen) {
    SetParameter("QueenSexLevel", 2);
    SetParameter("ExperiencePerLootBox", Storage().CharacterLevels[2]->Experience);
    SetParameter("MultiplayerHammerReward", 17);
    PlaceLoot(GameItemType::LootBox, 1, kSpot);
    PlaceCharacter(kQueen, kSpawnPoint - Vector3(5, 0, 0));
    GoOnline();

    WalkTo(PositionOf(Nearest(CharacterType::Queen)), 1.5f);
    // Runs through the whole 2 s, since the expectation is that nothing happens.
    EXPECT_FALSE(StepUntil([&] { return RecordOf(Me()).IsTired; }, 2s)) << "too young for the queen";

    WalkTo(kSpot, 1.5f);
    ASSERT_TRUE(StepUntil([&] { return IsShown("Me/Level2"); }));
    EXPECT_TRUE(IsPlaying("LevelUp")) << "a rise of one level is celebrated too";
    EXPECT_TRUE(IsTextShown("Level up!"));

    Attack(Nearest(CharacterType::Queen));
    ASSERT_TRUE(AwaitFinishPanel());
    EXPECT_TRUE(ShowsVictory());
    CollectReward();

    // The online reward is the parameter set above and not the stage's, and an online win leaves
    // the stage at 1.
    EXPECT_EQ(Hammers(), 17);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(Finishes(), Texts{"online Win GameFinished stage 1"});
}

TEST_F(EndingsTest, ALostConnectionEndsTheBattleOnItsOwnPanel) {
    GoOnline();
    Server.reset();
    ASSERT_TRUE(StepUntil([&] { return IsShown("DisconnectPanel"); }));

    // A loss that comes after the disconnect has to complete without opening the finish panel as
    // well.
    Await(Service<IGameFinishService>().Lose());
    Advance(5s);
    EXPECT_FALSE(Find<GameFinishPanel>().IsOpened());
    Tap("DisconnectPanel/FarmButton");
    ASSERT_TRUE(AwaitFarm());

    EXPECT_EQ(Hammers(), 0);
    EXPECT_EQ(Finishes(), Texts{"online Lose Disconnected stage 1"});
}

}  // namespace
}  // namespace Code::Battle
