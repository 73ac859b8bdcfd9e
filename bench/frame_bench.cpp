// What a frame of the real game costs.

#include <ctime>
#include <deque>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "client/battle/spawning/character_manager.h"
#include "engine/display/compositor.h"
#include "engine/display/surface.h"
#include "tests/support/virtual_desktop.h"
#include "tools/dev-server/server.h"
#include "tools/tour/battle_player.h"

namespace Bench {
namespace {

using namespace std::chrono_literals;

constexpr int kPlayers = 8;

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(std::min(values.size() * percent / 100, values.size() - 1));
}

/// Times every frame of a running game for as long as it lives.
class FrameMeter {
public:
    /// With `Window` the game draws by itself.
    enum class UpTo { DrawList, Pixels, Window };

    FrameMeter(Tour::Driver& driver, UpTo upTo) : _driver(driver) {
        if (upTo != UpTo::Window) _compositor.emplace(driver.World());
        if (upTo == UpTo::Pixels) _surface.emplace(Engine::SurfaceOptions{.OffScreen = true});
        // The first picture of a scene belongs to its loading time.
        Draw();
        _usualFrame = std::exchange(driver.RunFrame, std::bind_front(&FrameMeter::Frame, this));
    }
    ~FrameMeter() { _driver.RunFrame = _usualFrame; }

    void Report(benchmark::State& state) const {
        state.counters["median_ms"] = Percentile(_milliseconds, 50);
        state.counters["p99_ms"] = Percentile(_milliseconds, 99);
        state.counters["worst_ms"] = Percentile(_milliseconds, 100);
        // These leave out the waits for a core on a busy machine, but also the work of other threads.
        state.counters["cpu_median_ms"] = Percentile(_cpuMilliseconds, 50);
        state.counters["cpu_p99_ms"] = Percentile(_cpuMilliseconds, 99);
        state.counters["cpu_worst_ms"] = Percentile(_cpuMilliseconds, 100);
    }

private:
    void Frame(Code::App::Game& game) {
        const double cpuAtStart = ThreadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        Draw();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        _milliseconds.push_back(elapsed.count());
        _cpuMilliseconds.push_back(ThreadMilliseconds() - cpuAtStart);
    }

    void Draw() {
        if (!_compositor) return;
        const Engine::DrawList& list = _compositor->Compose();
        if (!_surface) return;
        _surface->Draw(list);
        // GL draws behind the caller's back. Fetching the pixels waits for it, and stands in for presenting them.
        benchmark::DoNotOptimize(_surface->ReadPixels());
    }

    Tour::Driver& _driver;
    std::optional<Engine::Compositor> _compositor;
    std::optional<Engine::Surface> _surface;
    std::function<void(Code::App::Game&)> _usualFrame;
    std::vector<double> _milliseconds;
    std::vector<double> _cpuMilliseconds;
};

/// Eight whole clients play in one room of the development server. The first, who came first, is timed.
void FullBattle(benchmark::State& state, FrameMeter::UpTo upTo, Base::TimeSpan length) {
    Tour::Driver timed;
    const DevServer::Server server;
    std::deque<Tour::Driver> others;
    std::deque<Tour::BattlePlayer> players;
    for (int i = 0; i < kPlayers; ++i) {
        Tour::Driver& driver = i == 0 ? timed : others.emplace_back(&timed);
        Tour::BattleDriver(driver).StartOnlineBattle(server);
        players.emplace_back(driver, i);
    }
    if (server.RoomCount() != 1) throw Base::Error("The players are not in one room");
    timed.Advance(1s);
    state.counters["characters"] =
        static_cast<double>(timed.Service<Code::Battle::ICharacterManager>().GetAll().size());

    for ([[maybe_unused]] auto round : state) {
        FrameMeter meter(timed, upTo);
        for (auto frames = length / Tour::Driver::kFrame; frames > 0; --frames) {
            for (Tour::BattlePlayer& player : players) player.Act();
            if (std::ranges::any_of(players, [](auto& player) { return player.Outcome().has_value(); })) break;
            timed.Step();
        }
        meter.Report(state);
    }
    timed.Quit();
}
BENCHMARK_CAPTURE(FullBattle, draw_list, FrameMeter::UpTo::DrawList, 40s)->Iterations(1);
BENCHMARK_CAPTURE(FullBattle, pixels, FrameMeter::UpTo::Pixels, 12s)->Iterations(1);

/// Up and down the road.
void FarmWalk(benchmark::State& state) {
    Tour::Driver driver;
    driver.Start();
    driver.Advance(1s);
    for ([[maybe_unused]] auto round : state) {
        FrameMeter meter(driver, FrameMeter::UpTo::Pixels);
        for (const float heading : {1.0f, -1.0f, -1.0f, 1.0f}) {
            driver.Steer({heading, 0, 0});
            driver.Advance(2s);
        }
        meter.Report(state);
    }
}
BENCHMARK(FarmWalk)->Iterations(1);

/// The opening of a battle in a real window, where all its art is met for the first time. Hitches show as the worst.
void WindowedBattle(benchmark::State& state) {
    const Testing::VirtualDesktop desktop;
    Tour::Driver driver;
    driver.Options.Presentation = Code::App::Presentation::Window;
    Tour::BattleDriver(driver).StartSingleBattle();
    for ([[maybe_unused]] auto round : state) {
        FrameMeter meter(driver, FrameMeter::UpTo::Window);
        Tour::BattlePlayer(driver, 1).PlayToTheEnd(12s);
        meter.Report(state);
    }
}
BENCHMARK(WindowedBattle)->Iterations(1);

}  // namespace
}  // namespace Bench
