/*
 * Covers scene switching, the node hierarchy that a scene offers to other code, and the helpers
 * that look up nodes and relate their rectangles. The switching tests load small scenes with a
 * controller that takes a second to start and logs each phase under its scene's name. The order of
 * those log lines then shows which starts ran to the end and which were abandoned.
 */
#include <gtest/gtest.h>

#include "client/services/register_types.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/scenes/hierarchy_navigator.h"
#include "client/services/scenes/scene_controller_base.h"
#include "client/services/scenes/scene_node_helpers.h"
#include "client/services/scenes/ui_extensions.h"
#include "tests/support/recording_logger.h"
#include "tests/support/test_world.h"

namespace Code::Services {
namespace {

using Engine::Vector2;
using Texts = std::vector<std::string>;

/// Takes a second to start.
class SlowController final : public SceneControllerBase {
    // "started" is logged only if the wait in InitializeChild finishes, so its absence shows that
    // the start was cut off.
    Base::Task<> Initialize() override {
        Note("starting");
        co_await InitializeChild();
        Note("started");
    }
    Base::Task<bool> InitializeChild() override {
        co_await GetWorld().WaitSeconds(1);
        co_return true;
    }
    void FlushChild() override { Note("flushed"); }
    void Note(std::string_view what) const { Base::Log::Info("{} {}", GetNode().GetScene()->Name(), what); }
};

class ScenesTest : public testing::Test, public Testing::TestWorld {
protected:
    // Adds the slow controller to the regular types, so that the JSON of a scene can name it.
    ScenesTest() : TestWorld(Testing::TypesWith<SlowController>(RegisterTypes)) {
        Services().Bind<Velmor::IVelmorLogger>().ToInstance(_logger);
        for (const char* path : {"scenes/farm.json", "scenes/game.json"}) {
            World.Assets().AddFile(path, R"({"SlowController": {}})");
        }
    }

    Testing::RecordingLogger _logger;
    // Sits on the project's root and not in a scene, so it survives the scenes that it replaces.
    ICustomSceneManager& _scenes = World.Project().Root().AddComponent<CustomSceneManager>();
};

TEST_F(ScenesTest, SwitchFlushesTheOldSceneAndAbandonsItsStart) {
    _scenes.LoadSceneAndSetActive(CustomSceneEnum::Farm);
    // One frame lets Farm's controller begin and leaves it inside its one-second wait when the
    // switch comes.
    Step();
    _scenes.LoadSceneAndSetActive(CustomSceneEnum::Game);
    // The current scene changes with the request itself, before any frame has run.
    EXPECT_EQ(_scenes.CurrentScene(), CustomSceneEnum::Game);

    World.Assets().AddFile("scenes/start.json", "{}");
    // Loaded through the world and not through the manager, so it neither flushes Game nor takes
    // its place as the active scene.
    World.LoadScene("Start");
    Advance(std::chrono::seconds(2));

    // Two seconds would have been enough for Farm to finish, but "Farm started" is missing: its
    // start ended with its scene.
    EXPECT_EQ(Log.Lines(), (Texts{"Farm starting", "Farm flushed", "Game starting", "Game started"}));
    EXPECT_EQ(World.ActiveScene().Name(), "Game");
}

TEST_F(ScenesTest, InvalidSceneChangesNothing) {
    _scenes.LoadSceneAndSetActive(CustomSceneEnum::Farm);
    // Start is a named value and is refused all the same, just like the bare number. Both throw
    // before anything changes, so the earlier request for Farm still goes through.
    for (const auto scene : {CustomSceneEnum::Start, static_cast<CustomSceneEnum>(5)}) {
        EXPECT_THROW(_scenes.LoadSceneAndSetActive(scene), Base::ArgumentOutOfRangeError);
    }
    Step(2);

    EXPECT_EQ(_scenes.CurrentScene(), CustomSceneEnum::Farm);
    EXPECT_TRUE(World.FindScene("Farm"));
}

TEST_F(ScenesTest, NavigatorMovesItsParentsToTheRootAndReportsMissingOnes) {
    // The two nulls override what the template sets, leaving the other parents as they are.
    const Engine::Node& root = LoadScene(R"({"children": [{"template": "templates/world/hierarchy_navigator.json",
        "HierarchyNavigator": {"_networkPeersParent": null, "_lootViewsParent": null}}]})");
    auto& navigator = Find<HierarchyNavigator>();

    EXPECT_EQ(navigator.GetCharactersParent()->Parent(), &root);
    EXPECT_EQ(navigator.GetActiveExplosivesParent()->Parent(), &root);
    // The missing parent is replaced by a node of this name, so callers still get something to
    // attach to.
    EXPECT_EQ(navigator.GetNetworkPeersParent()->Name(), "Network/Peers");
    // The loot parent is reported although no one has asked for it, so the check does not wait for
    // a getter.
    EXPECT_EQ(_logger.Errors(),
              (Texts{"Network peers Parent Transform is not set!", "Loot Parent Transform is not set!"}));
}

TEST_F(ScenesTest, HelpersFindActiveNodesAndRelateTheirRectangles) {
    LoadScene(R"({"Canvas": {}, "children": [
        {"name": "Hidden", "active": false, "RectTransform": {}},
        {"name": "Coin", "scale": 2, "RectTransform": {"anchor": "BottomLeft", "position": [100, 50], "size": [40, 20]}},
        {"name": "Hand", "RectTransform": {"position": [7, 9], "size": [10, 10]}}]})");
    // The explicit auto& keeps the result a reference to the component in the scene; a plain auto
    // would copy it.
    const auto rectangle = [&](const char* name) -> auto& {
        return SceneNodeHelpers::GetComponent<Engine::RectTransform>(World, name);
    };
    EXPECT_THROW(rectangle("Hidden"), Base::MissingValueError);
    // Coin is active but has no such component, which throws the same error as a node that is not
    // found.
    EXPECT_THROW(SceneNodeHelpers::GetComponent<SlowController>(World, "Coin"), Base::MissingValueError);

    // The scale of 2 turns the size of 40 by 20 into 80 by 40 and leaves the lower left corner in
    // place.
    const Engine::Rect coin = UIExtensions::GetWorldSpaceRect(rectangle("Coin"));
    EXPECT_EQ(coin.Min, Vector2(100, 50));
    EXPECT_EQ(coin.Size(), Vector2(80, 40));
    // This is the coin's corner measured from (640, 360): 100 - 640 = -540 and 50 - 360 = -310.
    // The hand's own offset of (7, 9) does not enter.
    EXPECT_EQ(UIExtensions::GetRelativeAnchoredPosition(rectangle("Coin"), rectangle("Hand")), Vector2(-540, -310));
}

}  // namespace
}  // namespace Code::Services
