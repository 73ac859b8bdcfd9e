/*
 * Plays a game with random input against a server that may be killed and revived on the way, and
 * raises on any error line that isn't expected. Each turn of the loop picks one weighted antic,
 * steps a frame, notes the panels and battles seen, and checks the console. Most antics act
 * through the driver or its input, and several step frames themselves, so a turn can last much
 * longer than a frame. One random generator feeds all the choices, in order.
 */
#include <fmt/format.h>

#include "base/ordered_map.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/panels/custom_panel_base.h"
#include "client/services/stages/current_stage_provider.h"
#include "engine/ui/control.h"
#include "engine/ui/input.h"
#include "tools/soak/console.h"
#include "tools/soak/progress.h"
#include "tools/soak/restartable_server.h"
#include "tools/soak/trials.h"
#include "tools/soak/whereabouts.h"
#include "tools/tour/battle_player.h"

namespace Soak {
namespace {

using namespace Code::Services;
using namespace std::chrono_literals;
using Engine::Vector2;

// Letters beyond Latin, blanks alone, characters with a meaning in JSON and in format strings, a
// symbol of four UTF-8 bytes, and an overlong name.
constexpr std::array kTexts{"Ann", "Баран", "  ", "\"\\{}%s\n", "🐏", "a name that is far too long for any label"};
constexpr std::array kScreenSizes{glm::ivec2(1280, 720), glm::ivec2(960, 540), glm::ivec2(1920, 1080),
                                  glm::ivec2(1024, 768)};

/// Does one random thing after another to a game. Now and then it plays well, to get to the screens of a winner, and
/// now and then it proves that the buttons lead home from wherever it has got to.
class Monkey {
public:
    // The server and the device's seed are set before the launch.
    explicit Monkey(std::uint64_t seed) : _random(seed) {
        _driver.UseServer(_server.Get());
        _driver.Options.Device.RandomSeed = seed;
        _driver.Launch();
    }
    // `_server` is declared after `_driver` and so is destroyed first; quitting here ends the game
    // while its server object still exists.
    ~Monkey() { _driver.Quit(); }

    // `frames` measures elapsed time, not antics, and is checked only between antics, so a long
    // last one runs past it.
    std::string Run(int frames) {
        const Base::Stopwatch watch;
        int antics = 0;
        for (; watch.Elapsed() < frames * Tour::Driver::kFrame; ++antics) {
            (this->*PickAntic())();
            // Moves the clock even after an antic that took no frame, such as a `Wait` of 0;
            // without it the loop might not advance.
            _driver.Step();
            NoteWhereabouts();
            RequireNoStrangeErrors(_driver);
        }
        FindTheWayOut();
        RequireNoStrangeErrors(_driver);
        return fmt::format("{} frames, {} antics, {} battles, {} ways out; saw {}; ended as {}",
                           watch.Elapsed() / Tour::Driver::kFrame, antics, _battles, _waysOut, fmt::join(_panels, " "),
                           Progress::Of(_driver).ToString());
    }

private:
    using Antic = void (Monkey::*)();

    Antic PickAntic() {
        static constexpr std::pair<Antic, int> kWeights[] = {
            {&Monkey::TapAnywhere, 200},  {&Monkey::TapControls, 130}, {&Monkey::Drag, 150},    {&Monkey::UseKey, 100},
            {&Monkey::Type, 50},          {&Monkey::Wait, 50},         {&Monkey::Resize, 10},   {&Monkey::PlayWell, 8},
            {&Monkey::FindTheWayOut, 10}, {&Monkey::ToggleServer, 4},  {&Monkey::ToggleAds, 4}, {&Monkey::Restart, 2},
        };
        // The weights add up to 718, and the roll is below that, so the walk stops inside the
        // table. A roll of 340 loses 200, then 130, and the 10 left is under 150: `Drag`.
        int total = 0;
        for (const auto& entry : kWeights) total += entry.second;
        const auto* entry = kWeights;
        for (int roll = _random.Range(0, total); roll >= entry->second; ++entry) roll -= entry->second;
        return entry->first;
    }

    void TapAnywhere() { Input().Tap(AnyPoint()); }

    /// Several in one frame too, as a fast double click on a slow machine is.
    void TapControls() {
        std::vector<Engine::Control*> controls = _driver.World().FindComponents<Engine::Control>();
        // Filtered once; further taps in the same frame pick from the same list.
        std::erase_if(controls, [this](const Engine::Control* one) { return !CanTap(_driver, one->GetNode()); });
        if (controls.empty()) return;
        do {
            Input().Tap(AnyOf(controls)->GetNode());
        } while (_random.Chance(0.3f));
    }

    /// It may forget to let go.
    void Drag() {
        _driver.Press(AnyPoint());
        do {
            // Reaches past the window's edges: at a width of 1280, x runs from -50 to 1486.
            _driver.MovePointer(AnyPoint() * 1.2f - 50.0f);
            Wait();
        } while (_random.Chance(0.4f));
        if (_random.Chance(0.9f)) _driver.Release();
    }

    void UseKey() {
        // The upper bound is exclusive, hence the + 1 to include `End`.
        const auto key = static_cast<Engine::Key>(_random.Range(0, static_cast<int>(Engine::Key::End) + 1));
        Input().Push(Engine::KeyPressed{key});
        _driver.Step(_random.Range(0, 10));
        Input().Push(Engine::KeyReleased{key});
        Input().Push(Engine::WheelTurned{_random.Range(-3.0f, 3.0f)});
    }

    void Type() { _driver.Type(AnyOf(kTexts)); }
    void Wait() { _driver.Step(_random.Range(0, 25)); }
    // Stores the size in the options too, because `AnyPoint` reads it there.
    void Resize() { _driver.Game().Resize(_driver.Options.ScreenSize = AnyOf(kScreenSizes)); }
    void ToggleServer() { _server.IsUp() ? _server.Kill() : _server.Revive(); }
    // Draws the state afresh rather than flipping it: loads fail after three draws in ten.
    void ToggleAds() {
        _driver.Device().Ads.FailLoads(_random.Chance(0.3f) ? std::optional(Platform::AdErrorCode::NoFill)
                                                            : std::nullopt);
    }

    void PlayWell() {
        if (!IsFighting(_driver)) return;
        TryTap(_driver, "GameSettingsPanel/CloseButton");
        Tour::BattlePlayer(_driver, _random.Range(0, 1000)).PlayToTheEnd(std::chrono::seconds(_random.Range(5, 90)));
        _driver.Halt();
    }

    /// From wherever it is. On the way in, it finds a few hammers and skips a stage.
    void Restart() {
        _driver.Restart();
        _driver.Service<IHammerCurrencyProvider>().Add(_random.Range(0, 100));
        _driver.Service<ICurrentStageProvider>().IncreaseStage(StageType::Raw);
    }

    void FindTheWayOut() {
        GoHome(_driver);
        // Counted only once `GoHome` has returned.
        ++_waysOut;
    }

    void NoteWhereabouts() {
        for (const auto* panel : _driver.World().FindComponents<CustomPanelBase>())
            _panels.Add(panel->GetNode().Name());
        const bool isInBattle = _driver.IsLoaded("Game");
        // Counts entries, not turns spent in battle. The exchange must stay on the left: behind
        // `isInBattle` it would be skipped outside battle, and the flag would never fall back to
        // false.
        if (!std::exchange(_wasInBattle, isInBattle) && isInBattle) ++_battles;
    }

    Engine::Input& Input() const { return _driver.World().System<Engine::Input>(); }
    Vector2 AnyPoint() {
        return Vector2{_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)} * Vector2(_driver.Options.ScreenSize);
    }
    // `things` must not be empty. Returns a copy of the element.
    template <class Things>
    typename Things::value_type AnyOf(const Things& things) {
        return things[_random.Range(0, static_cast<int>(things.size()))];
    }

    Tour::Driver _driver;
    RestartableServer _server;
    Platform::Random _random;

    Base::OrderedSet<std::string> _panels;
    bool _wasInBattle = false;
    int _battles = 0;
    int _waysOut = 0;
};

}  // namespace

std::string RunMonkey(std::uint64_t seed, int frames) {
    // The temporary lives until `Run` is done, and its destructor then quits the game.
    return Monkey(seed).Run(frames);
}

}  // namespace Soak
