/*
 * Measures start-up times and memory in fresh processes, so that earlier benchmarks can't affect
 * the figures. A benchmark starts this same program with the probe option, and RunProbe picks the
 * probe there. The probe prints bare numbers, one to a line, and the benchmark reads them back.
 * Both sides must agree on the count and order of these numbers, as nothing labels them.
 */
#include "bench/probes.h"

#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/child_process.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/meta/farm/farm_overlay_panel.h"
#include "client/meta/farm_character/farm_character_manager.h"
#include "engine/ui/input.h"
#include "tools/tour/battle_player.h"

namespace Bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void Tell(double number) {
    fmt::print("{}\n", number);
    // Output to a pipe is buffered, so without the flush the benchmark would get the number late.
    std::fflush(stdout);
}

Base::ChildProcess StartProbe(const std::string& name, const std::string& argument = "") {
    // On Linux this path is the running program itself, wherever it was started from.
    return Base::ChildProcess({"/proc/self/exe", std::string(kProbeOption), name, argument});
}

double Hear(const Base::ChildProcess& probe) {
    const std::optional<std::string> line = probe.ReadLine();
    // No line means that the probe ended before telling its number.
    if (!line) throw Base::Error("A probe has failed");
    return std::stod(*line);
}

double NowSeconds() {
    // On Linux the steady clock counts from the same moment in all processes, so the benchmark can
    // subtract its own time from a probe's.
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// At the pace of a 60 Hz screen, and until the last frame's pixels exist.
void RunUntil(Code::App::Game& game, const std::function<bool()>& done) {
    // The limit is fixed once, 30 seconds after the start, and checked before each frame.
    for (const auto limit = Clock::now() + 30s; !done();) {
        const auto start = Clock::now();
        if (start > limit) throw Base::Error("The game did not get there");
        game.Frame();
        // A frame lasts at least 16,666 microseconds; one that takes longer is followed at once by
        // the next.
        std::this_thread::sleep_until(start + 1000000us / 60);
    }
    game.Screenshot();
}

Engine::Node* FindShown(Engine::Node& node, std::string_view name) {
    // A hidden node hides its whole subtree, so a match below it doesn't count.
    if (!node.ActiveSelf()) return nullptr;
    if (node.Name() == name) return &node;
    for (Engine::Node* child : node.Children()) {
        if (Engine::Node* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

/// Tells the moments at which the farm can be walked, the portal fires, and the battle can be walked.
void ProbeLoading(const std::string& dataFolder) {
    const Base::LogCapture log;
    Code::App::LaunchOptions options{.Presentation = Code::App::Presentation::OffScreen};
    options.Device.DataFolder = dataFolder;
    Code::App::Game game(std::move(options));
    Engine::World& world = game.World();
    // Searches only the last root, looked up anew at each call because the roots change as scenes
    // load.
    const auto shown = [&](std::string_view name) { return FindShown(*world.Roots().back(), name); };

    RunUntil(game, [&] {
        auto* farm = world.FindScene("Farm");
        Engine::Node* button = farm ? shown("SingleButton") : nullptr;
        return button && world.System<Engine::Input>().CanReach(*button) &&
               farm->GetContainer().Resolve<Code::Meta::IFarmCharacterManager>().MyCharacter();
    });
    Tell(NowSeconds());

    // Read again right before the button is pressed, so that the time to battle starts here and
    // not at the farm's arrival.
    Tell(NowSeconds());
    world.FindComponent<Code::Meta::FarmOverlayPanel>()->OnSingleButton();
    RunUntil(game, [&] {
        auto* battle = world.FindScene("Game");
        return battle && shown("ControlsPanel") && !shown("Loader") &&
               battle->GetContainer().Resolve<Code::Battle::IMyRoomInfoProvider>().MyCharacterIndex();
    });
    Tell(NowSeconds());
}

/// A size that the kernel keeps for this process, such as "VmRSS:".
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives units of 1024 bytes, and stod skips the blanks before the number and
        // stops at the unit: 100000 kB becomes 102.4 MB.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / 1e6;
    }
    throw Base::Error(fmt::format("The kernel does not report {}", field));
}

/// Tells the resident size after the 10th and the 50th battle, and its peak. Each is played for ten seconds.
void ProbeMemory() {
    Tour::Driver driver;
    Tour::BattleDriver battle(driver);
    for (int number = 1; number <= 50; ++number) {
        battle.StartSingleBattle();
        Tour::BattlePlayer(driver, number).PlayToTheEnd(10s);
        driver.Halt();
        battle.UnloadBattle();
        driver.Advance(1s);
        driver.Log().Clear();
        // The first figure comes after ten battles, so that what is loaded once and kept doesn't
        // count as growth.
        if (number == 10 || number == 50) Tell(Megabytes("VmRSS:"));
    }
    Tell(Megabytes("VmHWM:"));
}

/// For a player who has been here before, and so is not asked for consent. The median of a few starts.
void Loading(benchmark::State& state) {
    // Leaves behind the data folder of a returning player, which every probe below is given.
    Tour::Driver firstVisit;
    firstVisit.Start();
    firstVisit.Quit();
    for ([[maybe_unused]] auto round : state) {
        std::array<double, 3> toFarm;
        std::array<double, 3> toBattle;
        for (std::size_t i = 0; i < toFarm.size(); ++i) {
            // Taken before the process is started, so the time to the farm includes the launch.
            const double start = NowSeconds();
            const Base::ChildProcess probe = StartProbe("loading", firstVisit.DataFolder.Path());
            toFarm[i] = Hear(probe) - start;
            const double portal = Hear(probe);
            toBattle[i] = Hear(probe) - portal;
            // All three numbers have been read, so this waits for the end of the output.
            probe.ReadLine();
        }
        std::ranges::sort(toFarm);
        std::ranges::sort(toBattle);
        // The middle one of three sorted times.
        state.counters["farm_s"] = toFarm[1];
        state.counters["battle_s"] = toBattle[1];
    }
}
BENCHMARK(Loading)->Iterations(1);

void Memory(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const Base::ChildProcess probe = StartProbe("memory");
        const double afterTen = Hear(probe);
        // Must come before the peak, which the probe tells last. 200 MB and then 203 MB make 1.5
        // percent.
        state.counters["growth_percent"] = 100 * (Hear(probe) / afterTen - 1);
        state.counters["peak_mb"] = Hear(probe);
        probe.ReadLine();
    }
}
BENCHMARK(Memory)->Iterations(1);

}  // namespace

void RunProbe(std::span<const std::string> arguments) {
    if (arguments.size() == 2 && arguments[0] == "loading") return ProbeLoading(arguments[1]);
    // StartProbe passes an empty argument when there is none, so this probe gets two as well.
    if (arguments.size() == 2 && arguments[0] == "memory") return ProbeMemory();
    throw Base::Error("There is no such probe");
}

}  // namespace Bench
