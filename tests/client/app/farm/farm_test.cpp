/*
 * Plays the farm scene as a player would, by stick, taps and portals, and checks what is then on
 * the screen, in the settings and in the analytics file. The helpers at the top turn the running
 * scene into plain values: track cells as texts, the display and the farm's labels as screen
 * rectangles. The layout tests compare those rectangles, and `Aim` brings a chosen spot of the
 * world under a chosen point of the screen by moving the ram, which the camera follows. Starting
 * the game comes first in each test, since the helpers look up nodes and services of the running
 * game.
 */
#include <map>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "client/meta/farm/farm_overlay_panel.h"
#include "client/meta/farm_character/energy_provider.h"
#include "client/network/backend/player_storage.h"
#include "client/services/stages/current_stage_provider.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "shared/model/profile/player.h"
#include "tests/client/app/farm/farm_fixture.h"
#include "tools/dev-server/server.h"

namespace Code::Meta {
namespace {

using namespace std::chrono_literals;
using namespace Services;
using Battle::SheepDirection;

class FarmTest : public Testing::FarmFixture {
protected:
    Engine::Camera& Camera() const { return Find<Engine::Camera>(); }
    int Mode() const { return Service<IProjectStatsProvider>().GameParameterId(); }
    auto BattlesStarted() const {
        return std::ranges::count(EventValues("battle_loading_steps", "step_name"), "1_start_button");
    }

    // Stages are only ever raised here, so a stage that is already passed leaves the count as it
    // is. The restart makes the farm come up afresh with the new stage, and references taken from
    // the scene or its services before this call must not be used after it.
    void ReachStage(int stage) {
        auto& stages = Service<ICurrentStageProvider>();
        while (stages.Get(StageType::Raw) < stage) stages.IncreaseStage(StageType::Raw);
        Restart();
    }

    /// The cells that are shown, from the left: "3 npc", "4", "5 boss".
    Texts Track() const {
        // Cells come in the order of the slots under the track. Slots that are switched off are
        // left out, so the length of the result is the number of cells in use.
        Texts cells;
        for (const Engine::Node* slot : NodeAt("StageTrack").Children()) {
            if (!slot->ActiveSelf()) continue;
            cells.push_back(TextAt(slot->Name() + "/Number") + (IsShown(slot->Name() + "/Boss") ? " boss" : "") +
                            (IsShown(slot->Name() + "/Npc") ? " npc" : ""));
        }
        return cells;
    }

    /// What the display and the walking hint show: their pictures and texts that are not see-through.
    std::vector<Engine::Rect> HudRects() const {
        std::vector<Engine::Rect> rects;
        for (const char* part : {"FarmOverlayPanel", "ControlsPanel/Tutorial"}) {
            for (const Engine::Graphic* graphic : NodeAt(part).GetComponentsInChildren<Engine::Graphic>()) {
                // A graphic counts by the product of its own alpha and that of the canvas groups
                // from its node up to the root. A picture of alpha 1 in a group of 0.5 inside a
                // group of 0 gives 0 and is left out, though it is enabled and active.
                float alpha = graphic->Enabled() && graphic->GetNode().ActiveInHierarchy() ? graphic->GetColor().A : 0;
                for (const Engine::Node* node = &graphic->GetNode(); node; node = node->Parent()) {
                    if (const auto* group = node->GetComponent<Engine::CanvasGroup>()) alpha *= group->Alpha();
                }
                if (alpha > 0) rects.push_back(graphic->GetRectTransform().ScreenRect());
            }
        }
        return rects;
    }

    /// The farm's labels that are drawn now, or with `hiddenToo` those that are only put away too, where they are on
    /// the screen.
    std::vector<std::pair<std::string, Engine::Rect>> Labels(bool hiddenToo = false) const {
        // Labels come in two kinds: world texts, which know their own screen rectangle, and
        // canvases that stand in the world, whose local rectangle is projected through the same
        // camera view. Canvases that aren't in the world are passed over, since they belong to no
        // spot on the farm.
        std::vector<std::pair<std::string, Engine::Rect>> shown;
        const Engine::Projection view = Camera().View();
        const Engine::Node& farm = NodeAt("FarmOverlayPanel").GetScene()->Root();
        for (const Engine::WorldText* text : farm.GetComponentsInChildren<Engine::WorldText>()) {
            if (text->Enabled() || hiddenToo) shown.emplace_back(text->GetNode().Path(), text->ScreenRect(view));
        }
        for (const Engine::Canvas* canvas : farm.GetComponentsInChildren<Engine::Canvas>()) {
            if ((!canvas->Enabled() && !hiddenToo) || !canvas->IsInWorld()) continue;
            const Engine::Rect local = Engine::RectTransform::Of(canvas->GetNode()).LocalRect();
            shown.emplace_back(canvas->GetNode().Path(), Engine::ScreenPlacement(canvas->GetNode(), view)(local));
        }
        return shown;
    }
    Engine::Rect LabelAt(std::string_view path) const {
        Engine::Node& node = NodeAt(path);
        const auto* text = node.GetComponent<Engine::WorldText>();
        // Also takes a node inside a world canvas, such as a price on a sign, which has no world
        // text of its own but does have a rectangle.
        return text ? text->ScreenRect(Camera().View())
                    : Engine::ScreenPlacement(node, Camera().View())(Engine::RectTransform::Of(node).LocalRect());
    }
    // The comparisons are strict, so rectangles that merely share an edge don't meet: one from x 0
    // to 10 and one from 10 to 20 are apart.
    static bool Meet(const Engine::Rect& a, const Engine::Rect& b) {
        return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
    }

    /// Puts the ram where `point` of the world is drawn at `onScreen`.
    void Aim(Vector3 point, Engine::Vector2 onScreen) {
        // The first placing puts the camera where the view can be measured. The second corrects
        // from there, so the order matters.
        Place(point);
        // The camera keeps to the ram, so the world moves on the screen as far as the ram moves, the other way.
        const Engine::Projection view = Camera().View();
        // The columns are how far a fixed point shifts on the screen when the ram moves one unit
        // along x and along z. With 50 pixels a unit, Right at (1, 0, 0) and Up.x at 0, one unit
        // along x shifts the point 50 pixels to the left, so bringing it 100 pixels to the right
        // takes a move of -2. The inverse exists as long as the camera looks down on the ground at
        // some angle. A level view would flatten one direction away.
        const glm::mat2 step = -view.PixelsPerUnit * glm::mat2({view.Right.x, view.Up.x}, {view.Right.z, view.Up.z});
        const Engine::Vector2 move = glm::inverse(step) * (onScreen - Camera().WorldToScreenPoint(point));
        Place(point + Vector3(move.x, 0, move.y));
    }
};

TEST_F(FarmTest, NewPlayerGetsOneProfileAndSeesWhereToGo) {
    Start();
    Step();

    EXPECT_TRUE(IsShown("ControlsPanel/Tutorial"));
    for (const char* sight : {"Ram", "SinglePortal", "OnlinePortal", "Well"}) {
        const Engine::Vector2 point = Camera().WorldToScreenPoint(NodeAt(sight).Position());
        // A point equals its own clamp only when it lies inside the bounds, here x from 100 to
        // 1180 and y from 100 to 620. A sight at x 1200 would be clamped to 1180 and fail.
        EXPECT_EQ(point, glm::clamp(point, Engine::Vector2(100), Engine::Vector2(1180, 620))) << sight;
    }
    EXPECT_EQ(EventValues("loading_steps", "step_name").back(), "11_Show_main_menu");

    const auto profile = Service<Network::IClientPlayerStorage>().Get();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->NickName.starts_with("Player_"));
    EXPECT_EQ(profile->StringId.size(), 36);
    // The profile read before the restart is compared with the one read after it, which would
    // differ if the second start made a new player.
    Restart();
    EXPECT_EQ(Service<Network::IClientPlayerStorage>().Get()->StringId, profile->StringId);
}

TEST_F(FarmTest, RamGoesWhereTheStickPointsAtOneSpeedAndStopsDead) {
    Start();
    Step();
    // Taken once, before any move: the ram has to be drawn at this same point after each of the
    // runs below, which shows that the camera came along.
    const Engine::Vector2 onScreen = Camera().WorldToScreenPoint(PositionOf(Ram()));
    // The order of the cases matters for the facing. Moving straight up or down keeps the last
    // one, so the same upward drag gives Left at the start and Right after the run to the right.
    const struct {
        Engine::Vector2 Drag;
        Vector3 Heading;
        SheepDirection Facing;
    } cases[] = {
        {{0, -80}, {0, 0, 1}, SheepDirection::Left},  {{0, 80}, {0, 0, -1}, SheepDirection::Left},
        {{20, 0}, {-1, 0, 0}, SheepDirection::Right}, {{0, -80}, {0, 0, 1}, SheepDirection::Right},
        {{-80, 0}, {1, 0, 0}, SheepDirection::Left},
    };
    for (const auto& [drag, heading, facing] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", drag.x, drag.y));
        Press({400, 300});
        MovePointer(Engine::Vector2(400, 300) + drag);
        // The start is measured two frames after the drag, so that the beginning of the move isn't
        // part of the distance.
        Step(2);
        const Vector3 start = PositionOf(Ram());
        Advance(400ms);
        // 2.2 units in 400 ms is 5.5 units a second. The drag of 20 pixels must cover as much
        // ground as those of 80, so the length of the drag doesn't set the speed.
        EXPECT_LT(glm::distance(PositionOf(Ram()) - start, heading * 2.2f), 0.01f);
        EXPECT_EQ(Ram().Direction(), facing);

        Release();
        Step();
        const Vector3 end = PositionOf(Ram());
        Advance(200ms);
        EXPECT_LT(glm::distance(PositionOf(Ram()), end), 0.001f);
        EXPECT_LT(glm::distance(Camera().WorldToScreenPoint(end), onScreen), 1);
    }
    EXPECT_FALSE(IsShown("ControlsPanel/Tutorial"));
}

TEST_F(FarmTest, PortalsAndButtonsStartTheirBattleWhichLeadsBack) {
    // Local to the test body, so it is destroyed before `TearDown` gets to quit the game. That is
    // why the test quits by itself at its end.
    const DevServer::Server server;
    UseServer(server);
    Start();
    const std::pair<std::string, int> cases[] = {
        {"SinglePortal", Project::GameParameters::SINGLE},
        {"OnlinePortal", Project::GameParameters::MULTIPLAYER},
        {"SingleButton", Project::GameParameters::SINGLE},
        {"MultiplayerButton", Project::GameParameters::MULTIPLAYER},
    };
    // The analytics file keeps the events of earlier battles, so the count has to grow by exactly
    // one for each way in. Two starts from one request would show here.
    int battles = 0;
    for (const auto& [way, mode] : cases) {
        SCOPED_TRACE(way);
        if (way.ends_with("Button")) {
            Tap(way);
        } else {
            // The walk ends within half a unit of the portal and the ram stays there, so the wait
            // below includes the time that the portal takes to fire.
            ASSERT_TRUE(Walk(NodeAt(way).Position()));
        }
        ASSERT_TRUE(StepUntil([&] { return IsLoaded("Game"); }));
        FinishLoading();
        EXPECT_EQ(Mode(), mode);
        EXPECT_EQ(BattlesStarted(), ++battles);

        // Leaves through the battle's own settings window, and goes on when the farm's display is
        // back, because the next way in starts from there.
        ASSERT_TRUE(StepUntil([&] { return IsShown("PlayerOverlayPanel"); }));
        Tap("PlayerOverlayPanel/SettingsButton");
        Advance(500ms);
        Tap("LeaveButton");
        ASSERT_TRUE(StepUntil([&] { return IsShown("FarmOverlayPanel"); }));
    }
    // While the server is still there.
    Quit();
}

TEST_F(FarmTest, PortalTakesTwoUnbrokenSeconds) {
    Start();
    StandOn("SinglePortal");
    Advance(1s);
    // A full turn of 360 degrees runs down in two seconds, so one second leaves 180. The tolerance
    // of 8 degrees is about 44 ms of that time.
    EXPECT_NEAR(ArcOf("SinglePortal/Fill"), 180, 8);
    Advance(900ms);
    StepOff();
    // Stepping off at about 1.9 seconds puts the ring back to the full turn. Were the first stay
    // still counted, the second one below would fire almost at once.
    EXPECT_EQ(ArcOf("SinglePortal/Fill"), 360);
    Advance(1s);

    StandOn("SinglePortal");
    Advance(1900ms);
    EXPECT_FALSE(IsShown("FarmOverlayPanel/Loading"));
    // This brings the second stay to about 2040 ms, just past the two seconds. The loading sign
    // comes first and the start of the battle is reported a little later, hence the count of 0
    // here and 1 after another 100 ms.
    Advance(140ms);
    EXPECT_TRUE(IsShown("FarmOverlayPanel/Loading"));
    EXPECT_EQ(BattlesStarted(), 0);
    Advance(100ms);
    EXPECT_EQ(BattlesStarted(), 1);
}

// Three requests compete: the button, the portal that completes its two seconds, and a direct
// call. The first one decides the mode, and one start is reported.
TEST_F(FarmTest, FirstRequestForABattleWins) {
    Start();
    StandOn("OnlinePortal");
    Advance(1900ms);

    // The portal fires during the tap's wait.
    Tap("SingleButton");
    // Calls the handler itself, so that this request arrives whether or not the button could still
    // be tapped.
    Find<FarmOverlayPanel>().OnMultiplayerButton();
    ASSERT_TRUE(StepUntil([&] { return IsLoaded("Game"); }));
    FinishLoading();

    EXPECT_EQ(Mode(), Project::GameParameters::SINGLE);
    EXPECT_EQ(BattlesStarted(), 1);
}

TEST_F(FarmTest, OverlayCountsHammersZoomsAndOpensTheSettings) {
    StartWith(7);
    EXPECT_EQ(TextAt("Hammers"), "7");
    Hammers().Add(5);
    EXPECT_EQ(TextAt("Hammers"), "12");

    Step();
    const float near = Camera().OrthographicSize();
    Tap("ZoomButton");
    Advance(2s);
    EXPECT_GT(Camera().OrthographicSize(), near);
    Tap("ZoomButton");
    Advance(2s);
    // Compared exactly: the zoom has to end on its old value, not just close to it.
    EXPECT_EQ(Camera().OrthographicSize(), near);

    // The walking hint, still waiting for the first move, hides behind the window and comes back after it.
    const auto& hint = *NodeAt("ControlsPanel/Tutorial").GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(hint.Alpha(), 1);
    Tap("SettingsButton");
    Advance(500ms);
    EXPECT_EQ(hint.Alpha(), 0);
    Tap("SettingsPanel/CloseButton");
    EXPECT_FALSE(IsShown("SettingsPanel"));
    Step();
    EXPECT_EQ(hint.Alpha(), 1);
    // The stick works again once the window is closed.
    EXPECT_TRUE(Walk({0, 0, 3}));

    Find<FarmOverlayPanel>().Close();
    Hammers().Add(1);
    // Still 12 and not 13: a closed display no longer follows the hammers.
    EXPECT_EQ(TextAt("Hammers/Amount"), "12");
}

TEST_F(FarmTest, StageTrackAndUnlockCardFollowTheStage) {
    Start();
    // The track runs from two stages before the current one to four after it, but not below 1.
    // Stage 1 gives 1 to 5, stage 2 gives 1 to 6, and stage 3 is the first to fill seven cells.
    EXPECT_EQ(Track(), (Texts{"1", "2", "3 npc", "4", "5 boss"}));
    ReachStage(2);
    EXPECT_EQ(Track(), (Texts{"1", "2", "3 npc", "4", "5 boss", "6 npc"}));
    EXPECT_FALSE(IsShown("NpcUnlock/Card"));

    ReachStage(3);
    EXPECT_EQ(Track(), (Texts{"1", "2", "3 npc", "4", "5 boss", "6 npc", "7"}));
    EXPECT_EQ(TextAt("NpcUnlock/Name"), "Pig");
    Advance(500ms);
    Tap("NpcUnlock/CloseButton");
    EXPECT_FALSE(IsShown("NpcUnlock/Card"));

    // The configured stages end at 100.
    ReachStage(99);
    // The same window around 99 is 97 to 103. Stages past the configured end still get their
    // numbers, but no boss or npc mark.
    EXPECT_EQ(Track(), (Texts{"97", "98", "99", "100 boss", "101", "102", "103"}));
}

TEST_F(FarmTest, EnergyIsKeptApartFromHammersAndMayGoBelowZero) {
    StartWith(7);
    auto& energy = Service<IEnergyProvider>();
    Await(energy.Initialize());
    energy.Add(3);
    energy.TakeAway(5);

    // Opens the settings file through a second store, so this checks what was written to the disk
    // and not what the provider remembers: 3 - 5 = -2.
    EXPECT_EQ(Platform::SettingsStore(DataFolder / "settings.jsonl").GetInt("energy_amount"), -2);
    EXPECT_EQ(TextAt("Hammers"), "7");
}

TEST_F(FarmTest, TheHeadsUpDisplayNeverCoversALabelOfTheFarmAtAnyZoomOnAnyDesktop) {
    const auto hiddenTexts = [this] {
        return std::ranges::count_if(
            NodeAt("FarmOverlayPanel").GetScene()->Root().GetComponentsInChildren<Engine::WorldText>(),
            [](const Engine::WorldText* text) { return !text->Enabled(); });
    };
    // Keeps the test from passing for nothing: somewhere along the way a label must really have
    // been put away.
    bool sawHidden = false;

    Start();
    for (const glm::ivec2 desktop : {glm::ivec2(960, 540), glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
        Game().Resize(desktop);
        const Engine::Rect screen{{0, 0}, Engine::Vector2(desktop)};
        int onScreen = 0;
        for (const Vector3 viewpoint :
             {Vector3(0), Vector3(0, 0, 24.5f), Vector3(2, 0, -22.5f), Vector3(-12, 0, 6), Vector3(0, 0, 14)}) {
            Place(viewpoint);
            // Each way through the zoom, and at either end.
            for (int frame = 0; frame < 200; ++frame) {
                // The first tap zooms out and the second zooms back in, so the next viewpoint
                // starts from the nearest zoom again.
                if (frame == 0 || frame == 100) Tap("ZoomButton");
                Step();
                sawHidden = sawHidden || hiddenTexts() > 0;
                const auto labels = Labels();
                for (const auto& [path, label] : labels) {
                    // Labels wholly outside the screen aren't checked, but one that is partly
                    // inside is.
                    if (!Meet(label, screen)) continue;
                    ++onScreen;
                    const std::string where = fmt::format("{} at {}x{}, frame {} from {}, {}", path, desktop.x,
                                                          desktop.y, frame, viewpoint.x, viewpoint.z);
                    // Asserts rather than expects, so the first clash ends the test. There are
                    // 3000 rounds, and one bad label could otherwise fill the log.
                    for (const Engine::Rect& part : HudRects()) ASSERT_FALSE(Meet(label, part)) << where;
                    for (const auto& [otherPath, other] : labels) {
                        ASSERT_TRUE(otherPath == path || !Meet(label, other)) << where << " meets " << otherPath;
                    }
                }
            }
        }
        EXPECT_GT(onScreen, 0);
    }

    // Some were hidden, and with the display closed every label is there again.
    EXPECT_TRUE(sawHidden);
    Find<FarmOverlayPanel>().Close();
    Step();
    EXPECT_EQ(hiddenTexts(), 0);
}

TEST_F(FarmTest, ALabelUnderTheDisplayIsShownBesideItClearOfItAndGoesBackWhenThereIsRoom) {
    // Where a player met them: a label, what stands on the ground beneath it, and the part of the display over it.
    const struct {
        const char* Label;
        const char* Object;
        const char* Part;
    } cases[] = {
        {"Farmhouse/Locked/Barricade/Title", "Farmhouse", "Hammers"},
        {"Greenhouse/ForSale/Sign/HammerPrice/Price", "Greenhouse", "SingleButton"},
        {"SinglePortal/Arch/Sign/Label", "SinglePortal", "StageTrack"},
        {"OnlinePortal/Arch/Sign/Label", "OnlinePortal", "ZoomButton"},
        {"Farmyard/Gate/Hint", "Farmyard/Gate", "StageTrack"},
        {"HenCoop/Locked/Barricade/Title", "HenCoop", "SettingsButton"},
    };
    Start();
    Tap("ZoomButton");
    Advance(2s);
    for (const glm::ivec2 desktop : {glm::ivec2(960, 540), glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
        Game().Resize(desktop);
        const Engine::Vector2 size(desktop);
        const Engine::Rect screen{{0, 0}, size};
        for (const auto& [label, object, part] : cases) {
            SCOPED_TRACE(fmt::format("{} under {} at {}x{}", label, part, desktop.x, desktop.y));
            const Vector3 ground = NodeAt(object).Position();
            // In the open, in the middle of the screen, to see where it stands from its object.
            Aim(ground, size / 2.0f);
            // The label's natural offset from its object, measured where nothing is in its way.
            // Both the aim and the last check below depend on it.
            const Engine::Vector2 fromObject = LabelAt(label).Center() - Camera().WorldToScreenPoint(ground);

            // Chooses the ground point so that the label would land on the middle of the part.
            // With the part at (640, 40) and an offset of (0, -60), the object goes to (640, 100).
            Aim(ground, ScreenPointOf(part) - fromObject);
            const Engine::Rect shown = LabelAt(label);
            // Here the label has to move aside. Putting it away, which the test above accepts,
            // isn't enough.
            EXPECT_TRUE(NodeAt(label).GetComponent<Engine::Sorted>()->Enabled());
            EXPECT_TRUE(std::ranges::none_of(HudRects(), [&](const Engine::Rect& hud) { return Meet(shown, hud); }));
            for (const auto& [path, other] : Labels()) {
                // The cases name the end of a path while `Labels` gives the whole one, so the
                // label recognises itself by its ending.
                EXPECT_TRUE(path.ends_with(label) || !Meet(shown, other)) << path;
            }
            // A rectangle equals its intersection with the screen only when no part of it sticks
            // out.
            EXPECT_EQ(shown.Intersection(screen), shown);
            // The limit grows with the desktop: 180 pixels at a height of 540, 360 at 1080.
            EXPECT_LT(glm::distance(shown.Center(), ScreenPointOf(part)), size.y / 3);

            Aim(ground, size / 2.0f);
            EXPECT_LT(glm::distance(LabelAt(label).Center() - Camera().WorldToScreenPoint(ground), fromObject), 0.01f);
        }
    }
}

TEST_F(FarmTest, TheFarmsWordsAreAsLargeOnTheScreenAtTheFarthestZoomAsAtTheNearest) {
    Start();
    const auto heights = [this] {
        std::map<std::string, float> heights;
        // Includes the labels that are put away, since a label may be hidden at one zoom and shown
        // at the other. Without them `far.at` could throw for a missing path.
        for (const auto& [path, rect] : Labels(/*hiddenToo=*/true)) heights[path] = rect.Height();
        return heights;
    };
    const std::map<std::string, float> near = heights();
    Tap("ZoomButton");
    Advance(2s);
    const std::map<std::string, float> far = heights();

    ASSERT_FALSE(near.empty());
    // Compares the ratio, so the tolerance is one percent of the label's own height: 20 pixels may
    // become 19.8 to 20.2.
    for (const auto& [path, height] : near) EXPECT_NEAR(far.at(path) / height, 1, 0.01) << path;
}

}  // namespace
}  // namespace Code::Meta
