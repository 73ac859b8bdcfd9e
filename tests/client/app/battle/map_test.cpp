// Where data/storage.json puts things on the battle map, against what the map itself holds.

#include <gtest/gtest.h>

#include "client/app/game.h"
#include "engine/navigation/nav_surface.h"
#include "shared/model/json/model_json.h"
#include "tests/support/test_world.h"

namespace Code::App {
namespace {

using namespace Shared::Data;

class MapTest : public testing::Test, protected Testing::TestWorld {
protected:
    MapTest() : TestWorld(AllTypes()) {
        LoadScene(R"({"children": [{"template": "templates/world/battle_map.json"}]})");
    }

    static Engine::Vector3 Ground(float x, float z) { return {x, 0, z}; }

    const DataStorage Storage = StorageJson::LoadShipped();
};

// A pick-up is taken by standing on it for a while: within an obstacle, or beside where an animal starts, a ram either
// never gets there or bumps the animal and is carried off it.
TEST_F(MapTest, EveryPickUpLiesOnOpenGroundThatARamReachesOutOfReachOfWhereAnimalsStart) {
    const Engine::NavMesh& ground = Find<Engine::NavSurface>().Mesh();
    const float reach = Storage.Characters.At(1).AttackRadius;
    for (const LootSpawnPoint& point : Storage.LootSpawnPoints) {
        SCOPED_TRACE(fmt::format("loot point {} at ({}, {})", point.Id, point.PositionX, point.PositionZ));
        const Engine::Vector3 spot = Ground(point.PositionX, point.PositionZ);
        for (const SpawnPoint& start : Storage.SpawnPoints) {
            const auto path = ground.FindPath(Ground(start.PositionX, start.PositionZ), spot);
            ASSERT_FALSE(path.empty());
            EXPECT_LT(glm::distance(path.back() * Engine::Vector3(1, 0, 1), spot), 0.1f) << "from spawn " << start.Id;
        }
        for (const CharacterOnMap& animal : Storage.CharactersOnMap) {
            EXPECT_GE(glm::distance(Ground(animal.PositionX, animal.PositionZ), spot), reach)
                << Storage.Characters.At(animal.CharacterId).Name << " " << animal.Id;
        }
    }
}

}  // namespace
}  // namespace Code::App
