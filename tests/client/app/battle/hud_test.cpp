/*
 * Checks what the battle screen shows by reading nodes found by path: texts, fill amounts,
 * visibility and positions. The single battles start from an empty map and must end without
 * errors. The online test runs several clients against one development server and reads the last
 * one's screen. Most changes need some time to pass before they are visible, so the tests advance
 * the clock between an action and its check.
 */
#include <gtest/gtest.h>

#include "client/battle/hud/game_loot_widget.h"
#include "client/battle/hud/hearth_collection_presenter.h"
#include "client/battle/hud/leaderboard_widget.h"
#include "client/battle/hud/pain_indicator.h"
#include "client/battle/hud/player_indicator_widget.h"
#include "client/battle/markers/quest_marker.h"
#include "client/battle/markers/revenge_marker.h"
#include "client/battle/score/score_service.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/network/room/room_api.h"
#include "engine/graphics/camera.h"
#include "engine/ui/ui.h"
#include "shared/model/room/events.h"
#include "tests/client/app/battle/tapped_battle.h"
#include "tools/dev-server/server.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;
using namespace Testing::CharacterIds;
using Engine::Vector2;

class HudTest : public testing::Test, public Testing::TappedBattle {
protected:
    HudTest() { ClearMap(); }
    ~HudTest() override { EXPECT_EQ(BattleErrors(), Texts{}); }

    float FillAt(std::string_view path) const { return NodeAt(path).GetComponent<Engine::Image>()->FillAmount(); }
    // Projects a world position with the battle's camera, so that it can be compared with
    // interface nodes.
    Vector2 OnScreen(const Engine::Component& thing) const {
        return Find<Engine::Camera>().WorldToScreenPoint(PositionOf(thing));
    }
    /// From left to right.
    std::string Hearts() const {
        // The map sorts the hearts by the x of their centres, so the result does not depend on
        // their order in the hierarchy. Three active hearts out of five give "OOO..".
        std::map<float, char> hearts;
        for (const auto* heart : NodeAt("Hearts").GetComponentsInChildren<HearthPresenter>()) {
            hearts[Engine::RectTransform::Of(heart->GetNode()).ScreenRect().Center().x] = heart->Active() ? 'O' : '.';
        }
        std::string row;
        for (const auto& [x, look] : hearts) row += look;
        return row;
    }
};

TEST_F(HudTest, ABumpShowsInTheScoreComboQuestAndBannerWhichThenFade) {
    PlaceCharacter(kSheep, {5, 0, 6});
    StartSingleBattle();
    Advance(1500ms);
    EXPECT_TRUE(IsShown("Tutorial"));
    EXPECT_EQ(TextAt("Timer/Amount"), "58s");
    EXPECT_EQ(TextAt("Quest/Name"), "Bump sheep");
    // The four are joined by "or", so a single visible one fails the check.
    EXPECT_FALSE(IsShown("Combo/Dial") || IsShown("Duel/Bar") || IsShown("Experience") || IsShown("Leaderboard"));

    Attack(Nearest(CharacterType::Sheep));
    Advance(300ms);
    EXPECT_FALSE(IsShown("Tutorial"));
    EXPECT_EQ(TextAt("Widgets/Score/Amount"), "10");
    EXPECT_EQ(TextAt("Quest/Current"), "1");
    EXPECT_EQ(TextAt("Combo/Count"), "x1");
    EXPECT_TRUE(IsShown("Alert/Banner"));

    // Takes the player far from the sheep, so that no new bump renews the combo while it runs out.
    WalkTo({0, 0, -18});
    EXPECT_TRUE(StepUntil([&] { return !IsShown("Combo/Dial"); }));
    EXPECT_FALSE(IsShown("Alert/Banner"));
}

TEST_F(HudTest, HeartsFillFromTheLeftAndAPickUpIsAnnounced) {
    constexpr int kGoldenHeart = 2;
    PlaceLoot(Shared::Data::GameItemType::PickUp, kGoldenHeart, {4, 0, 6});
    StartSingleBattle();
    EXPECT_EQ(Hearts(), "OOOOO");

    WalkTo({4, 0, 6});
    ASSERT_TRUE(StepUntil([&] { return IsShown("PickUp/Toast"); }));
    Advance(300ms);
    EXPECT_EQ(Hearts(), "OOOOOO");
    EXPECT_TRUE(StepUntil([&] { return !IsShown("PickUp/Toast"); }));

    // The second call replaces the first and does not add to it: "O.." becomes four hearts with
    // two filled.
    Find<HearthCollectionPresenter>().Set(3, 1);
    Find<HearthCollectionPresenter>().Set(4, 2);
    EXPECT_EQ(Hearts(), "OO..");
}

TEST_F(HudTest, TheBossGainsInStepsAndAStarFliesForEachRise) {
    StartSingleBattle(kFirstBossStage);
    const auto stars = [&] { return NodeAt("Widgets/Stars").GetComponentsInChildren<Engine::Image>().size(); };
    // While neither side has points the bar stands in the middle.
    EXPECT_EQ(FillAt("Duel/PlayerFill"), 0.5f);

    ASSERT_TRUE(StepUntil([&] { return TextAt("Duel/BossPoints") != "0"; }));
    const std::string firstStep = TextAt("Duel/BossPoints");
    // This action is worth 30 points, so the bar shows the player's share of the sum: with the
    // boss at 20 it would be 30 / 50 = 0.6.
    Service<IScoreService>().AddPoints(ScoreActionType::DogSex);
    Advance(300ms);
    EXPECT_EQ(stars(), 1);
    EXPECT_FLOAT_EQ(FillAt("Duel/PlayerFill"), 30 / (30 + std::stof(firstStep)));

    // The boss's points hold still for these four seconds and rise within the next one, so they
    // grow in steps and not continuously.
    Advance(4s);
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(TextAt("Duel/BossPoints"), firstStep);
    Advance(1s);
    EXPECT_GT(std::stoi(TextAt("Duel/BossPoints")), std::stoi(firstStep));
}

TEST_F(HudTest, MarkersPointAtFarTargetsAndHideForNearOnes) {
    PlaceCharacter(kSheep, {-20, 0, -3});
    PlaceCharacter(kSheep, {12, 0, -4});
    PlaceCharacter(kQueen, {-12, 0, 18});
    StartSingleBattle();
    // The revenge marker needs a last owner to point at. The last sheep in the list is chosen,
    // which is sheep[1] below.
    Service<IPlayerCharacterStatsProvider>().SetLastOwner(Characters(CharacterType::Sheep).back()->CharacterIndex());
    Advance(1100ms);

    const auto sheep = Characters(CharacterType::Sheep);
    for (const auto& [marker, target] :
         {std::pair{"QuestMarker/Pointer", sheep[0]}, {"RevengeMarker/Pointer", sheep[1]}}) {
        // The ring lies on the ground, which the screen shows foreshortened.
        const Vector2 towards = Engine::Normalized((OnScreen(*target) - OnScreen(Me())) * Vector2(1, std::sqrt(2.0f)));
        const Engine::Node& pointer = NodeAt(marker);
        // The arrow is drawn pointing down, so its rotated down vector is where the tip points.
        const Vector2 tip(pointer.LocalRotation() * -Engine::kUp);
        EXPECT_TRUE(pointer.ActiveInHierarchy()) << marker;
        // A dot product of unit vectors above 0.99 allows about 8 degrees. The pointer's place on
        // the ring and the direction of its tip are checked separately, as one could be right
        // without the other.
        EXPECT_GT(glm::dot(Engine::Normalized(Vector2(pointer.LocalPosition())), towards), 0.99f) << marker;
        EXPECT_GT(glm::dot(tip, towards), 0.99f) << marker;
    }

    // The position is asked for anew through the lambda because the sheep may move. Near the
    // target the pointer hides, but the marker keeps its target.
    EXPECT_TRUE(Pursue([&] { return PositionOf(*sheep[0]); }, [&] { return !IsShown("QuestMarker/Pointer"); }));
    EXPECT_EQ(Find<QuestMarker>().Target(), &sheep[0]->Transform());
}

TEST_F(HudTest, WidgetsThatNoRuleUsesStillWork) {
    StartSingleBattle();

    NodeAt("Widgets/Raft").SetActive(true);
    // The 75 seconds are shown as minutes and seconds, 1 and 15.
    Deliver(Shared::Data::RaftSpawnCountdownEvent(75, 0, std::nullopt));
    EXPECT_EQ(TextAt("Raft/Time"), "01:15");

    const auto& flash = *NodeAt("Widgets/Pain").GetComponent<Engine::Image>();
    // Kicks add up while they fade. Half a second leaves 0.3 of a kick of 0.6, and the second
    // brings the sum to 0.9; the tolerance covers the fading during the single step.
    Find<PainIndicator>().Kick();
    Advance(500ms);
    Find<PainIndicator>().Kick();
    Step();
    EXPECT_NEAR(flash.GetColor().A, 0.9f, 0.03f) << "half of the first kick, and all of the second";

    auto& indicator = Find<PlayerIndicatorWidget>();
    // The size is changed before the indicator is initialized with its parent's rectangle, so both
    // positions compared below belong to the same screen.
    Game().Resize({1920, 1080});
    indicator.GetNode().SetActive(true);
    indicator.Initialize(Engine::RectTransform::Of(*indicator.GetNode().Parent()));
    indicator.AttachTo(Me().Transform());
    Step();
    indicator.UpdatePosition();
    EXPECT_LT(glm::distance(Vector2(indicator.GetNode().Position()), OnScreen(Me())), 1);

    auto& loot = Find<GameLootWidget>();
    loot.Set({{"Chest", 2}});
    EXPECT_EQ(loot.GetNode()
                  .GetComponentInChildren<GameLootPresenter>()
                  ->GetNode()
                  .Find("Value")
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "x2");
    loot.Refresh(1);
    EXPECT_EQ(loot.GetNode().GetComponentInChildren<GameLootPresenter>(), nullptr);

    // After a full second without a kick the flash has faded out and its image is switched off.
    Advance(1s);
    EXPECT_FALSE(flash.Enabled());
}

class OnlineHudTest : public testing::Test, public Testing::BattleHarness {
protected:
    // Sends the experience through the given client's own room connection, so the server counts it
    // and passes it on. Taking the client as a parameter lets rivals and the test's own player use
    // it.
    static void Earn(const BattleHarness& player, int experience) {
        player.Service<Network::IRoomApi>().SendEvent(
            Shared::Data::AddExperienceEvent(player.Me().CharacterIndex(), experience));
    }
    // Gives one text per leaderboard row, so its size is also the number of rows shown.
    Texts Column(std::string_view name) const {
        Texts texts;
        for (const auto* place : NodeAt("Leaderboard").GetComponentsInChildren<LeaderboardPlacePresenter>()) {
            texts.push_back(place->GetNode().Find(name)->GetComponent<Engine::Text>()->GetText());
        }
        return texts;
    }
};

TEST_F(OnlineHudTest, ExperienceMovesTheBarTheLeaderboardAndTheQueensSign) {
    // This client only prepares the map and never joins. The server gets a copy of its storage, so
    // the map must be complete before the server is created.
    const auto designer = AddPlayer();
    designer->ClearMap();
    designer->PlaceCharacter(kQueen, {7, 0, 6});
    const DevServer::Server server({.Storage = std::make_shared<Shared::Data::DataStorage>(designer->Storage())});
    // Declared after the server, so the rivals are destroyed before it.
    std::vector<std::unique_ptr<BattleHarness>> rivals;
    for (int rank = 1; rank <= 6; ++rank) {
        rivals.emplace_back(AddPlayer())->StartOnlineBattle(server);
        Earn(*rivals.back(), rank * 10);
    }
    StartOnlineBattle(server);
    Advance(2s);
    // Seven players are ranked, but the board shows the best five and then the player's own row.
    // Sixth place, with 10 points, is left out, hence the jump from 5 to 7.
    EXPECT_EQ(Column("Number"), (Texts{"1", "2", "3", "4", "5", "7"}));
    EXPECT_EQ(Column("Points"), (Texts{"60", "50", "40", "30", "20", "0"}));
    EXPECT_EQ(TextAt("QueenInfo/Label"), "5 LEVEL");
    EXPECT_TRUE(IsShown("QueenInfo/Sign"));
    EXPECT_FALSE(IsShown("Widgets/Score"));

    const auto& levels = designer->Storage().CharacterLevels;
    // Halfway between the thresholds of levels 5 and 6 means level 5 with a half-filled bar: with
    // thresholds of 100 and 200, 150 points would give 50 / 100. The player had 0 before, so this
    // is the whole sum.
    Earn(*this, (levels.At(5).Experience + levels.At(6).Experience) / 2);
    Advance(2s);
    EXPECT_EQ(TextAt("Experience/Level"), "5");
    EXPECT_NEAR(NodeAt("Experience/Fill").GetComponent<Engine::Image>()->FillAmount(), 0.5f, 0.01f);
    // The player is now among the best five, so the extra row is gone.
    EXPECT_EQ(Column("Number").size(), 5);
    // The sign read level 5, and it disappears once the player has reached that level.
    EXPECT_FALSE(IsShown("QueenInfo/Sign"));
}

}  // namespace
}  // namespace Code::Battle
