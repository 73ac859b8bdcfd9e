/*
 * Checks two effects of the battle camera's view: it widens with the player's own running, and a
 * tree that stands before the ram turns see-through. The first test plays two clients on one
 * server, the second places trees by hand in a single battle.
 */
#include "engine/graphics/camera.h"

#include <gtest/gtest.h>

#include "client/battle/camera/camera_zoom.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/client/app/battle_harness.h"
#include "tools/dev-server/server.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;

class BattleCameraTest : public testing::Test, public Testing::BattleHarness {
protected:
    static float ViewSize(const BattleHarness& player) {
        return Engine::Camera::Main(player.World())->OrthographicSize();
    }
};

TEST_F(BattleCameraTest, TheViewWidensWhileTheOwnRamRunsAndForNobodyElse) {
    const auto bob = AddPlayer();
    bob->ClearMap();
    // The server gets a copy of Bob's storage with the cleared map, taken before he quits; both
    // players then join it.
    const DevServer::Server server({.Storage = std::make_shared<Shared::Data::DataStorage>(bob->Storage())});
    bob->Quit();
    StartOnlineBattle(server);
    bob->StartOnlineBattle(server);
    Advance(4s);
    const float atRest = ViewSize(*this);

    Steer({0, 0, -1});
    // Bob's view must stay exactly as it was at rest in all of the sixty frames, not just at their
    // end.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_EQ(ViewSize(*bob), atRest);
    }
    EXPECT_GT(ViewSize(*this), atRest + 0.5f) << "Bob, who stands, must not hold it back";

    Halt();
    Advance(4s);
    EXPECT_EQ(ViewSize(*this), atRest);
}

TEST_F(BattleCameraTest, ATreeFadesWhileTheRamIsBehindIt) {
    ClearMap();
    StartSingleBattle();
    // Right behind the trunk, which hides the ram's face, and further back, under the crown.
    for (const char* tree : {"apple", "birch", "blossom", "oak", "oak_autumn", "pine"}) {
        for (const float before : {1.2f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << tree << " " << before << " before the ram");
            Engine::Node& node =
                World().Instantiate(World().Assets().Template(fmt::format("templates/world/trees/{}.json", tree)),
                                    &NodeAt("Game"), kSpawnPoint + Vector3(5, 0, before), Engine::Quaternion());
            const auto& crown = *node.GetComponentInChildren<Engine::SpriteRenderer>();

            WalkTo(kSpawnPoint + Vector3(5, 0, 0));
            Advance(1s);
            EXPECT_FLOAT_EQ(crown.GetColor().A, 0.3f);

            // Five units to the side, the tree no longer covers the ram; the crown has to be
            // opaque again within 200 ms.
            WalkTo(kSpawnPoint);
            Advance(200ms);
            EXPECT_EQ(crown.GetColor().A, 1);
            // The step lets the destroyed tree go before the next one takes its place.
            node.Destroy();
            Step();
        }
    }
}

}  // namespace
}  // namespace Code::Battle
