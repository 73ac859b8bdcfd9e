/*
 * Measures one frame of a crowded field, and separately the building of that field. Both
 * benchmarks load the same generated scene of trees, animals and players. The frame benchmark
 * loads it once, untimed, then gives everybody something to do before each step.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "tests/support/test_world.h"

namespace Engine {
namespace {

constexpr int kPlayers = 8;
constexpr int kAnimals = 40;
constexpr int kTrees = 300;
// Must not exceed the number of players or of animals, since each chaser follows the player of its
// own index.
constexpr int kChasers = 8;

constexpr const char* kRig = R"({
    "layer": 1,
    "Animator": {"controller": {"states": {"walk": {"length": 0.5, "loop": true, "parts": {
        "leg": {"rotation": [0, 25, 0, -25, 0]}, "body": {"y": [0, 0.1, 0], "scaleY": [1, 1.05, 1]},
        "head, tail, ear": {"rotation": [0, 5, 0]}}}}}},
    "children": [{"name": "leg"}, {"name": "leg"}, {"name": "leg"}, {"name": "leg"},
                 {"name": "body", "children": [{"name": "tail"}, {"name": "head", "children": [{"name": "ear"}]}]}]})";

/// Evenly scattered over the field.
Vector3 Spot(int index) {
    const auto number = static_cast<float>(index);
    // The fractions lie in [0, 1), so spots stay within 55 of the centre, inside the ground of
    // 120. Spot(1) is about (28.0, 0, 7.7).
    return Vector3(std::fmod(number * 0.7548777f, 1.0f) - 0.5f, 0, std::fmod(number * 0.5698403f, 1.0f) - 0.5f) *
           110.0f;
}

Node& LoadField(Testing::TestWorld& game) {
    game.World.Assets().AddFile("rig.json", kRig);
    // The box is 1 high and centred at -0.5, so its top is at height 0, where the spots lie.
    std::string children = R"({"BoxCollider": {"size": [120, 1, 120], "center": [0, -0.5, 0]}})";
    // Counts on across the three groups, so that no two of them share a run of spots.
    int placed = 0;
    const auto place = [&](int count, std::string_view fields) {
        for (int i = 0; i < count; ++i) {
            const Vector3 spot = Spot(++placed);
            children += fmt::format(R"(, {{"position": [{}, 0, {}], {}}})", spot.x, spot.z, fields);
        }
    };
    place(kTrees, R"("CapsuleCollider": {})");
    place(kAnimals, R"("template": "rig.json", "NavAgent": {}, "SphereCollider": {"trigger": true, "detects": []})");
    place(kPlayers, R"("template": "rig.json", "CharacterController": {},
                       "SphereCollider": {"trigger": true, "radius": 3, "detects": [1]})");
    return game.LoadScene(R"({"NavSurface": {"size": 120}, "children": [)" + children + "]}");
}

/// Physics, navigation and animation of a full battle, in which everybody is on the move.
void CrowdedFrame(benchmark::State& state) {
    Testing::TestWorld game;
    const Node& field = LoadField(game);
    const auto animals = field.GetComponentsInChildren<NavAgent>();
    const auto players = field.GetComponentsInChildren<CharacterController>();
    int errands = 0;
    for ([[maybe_unused]] auto frame : state) {
        const float time = game.World.GetClock().Time();
        // Sine and cosine make a horizontal step of constant length 0.1 whose direction turns with
        // time.
        for (CharacterController* player : players)
            player->Move({std::sin(time) * 0.1f, -0.04f, std::cos(time) * 0.1f});
        for (std::size_t i = 0; i < animals.size(); ++i) {
            if (i < kChasers) animals[i]->SetDestination(players[i]->GetNode().Position());
            // An animal without a path gets the next spot, so none stands idle after arriving.
            if (!animals[i]->HasPath()) animals[i]->SetDestination(Spot(++errands));
        }
        game.Step();
    }
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMicrosecond);

void LoadAndBakeField(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // Made inside the loop, so each round times the world's construction and destruction along
        // with the load.
        Testing::TestWorld game;
        benchmark::DoNotOptimize(&LoadField(game));
    }
}
BENCHMARK(LoadAndBakeField)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
