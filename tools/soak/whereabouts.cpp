/*
 * Tells where a player is by the loaded scene and by which buttons a tap would reach, and finds
 * the way back to the farm. `GoHome` looks, lets `HeadHome` tap one button, and advances the game
 * so that the tap can take effect, until `IsHome` holds. The other functions only look or tap, and
 * leave running the frames to their caller.
 */
#include "tools/soak/whereabouts.h"

#include <fmt/format.h>

#include "client/services/panels/custom_panel_base.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/ui/control.h"
#include "engine/ui/input.h"
#include "tools/tour/battle_driver.h"

namespace Soak {

using namespace std::chrono_literals;
using Tour::Driver;

namespace {

/// The first that can be tapped is the one to tap.
constexpr std::array kWaysHome{
    "GdprPanel/Accept",
    "AdCard/Close",
    "DisconnectPanel/FarmButton",
    "GameFinishPanel/FarmButton",
    "GameSettingsPanel/LeaveButton",
    "SettingsPanel/CloseButton",
    "PlayerOverlayPanel/SettingsButton",
};
/// A start-up that nobody answers takes the longest.
constexpr auto kLongestWayHome = 2min;
// The game runs this long between a tap and the next look at the buttons.
constexpr auto kTapInterval = 200ms;

}  // namespace

// A node without a control counts as one that can't be tapped; so does a control that is usable
// but out of the input's reach.
bool CanTap(const Driver& driver, Engine::Node& control) {
    const auto* component = control.GetComponent<Engine::Control>();
    return component && component->IsUsable() && driver.World().System<Engine::Input>().CanReach(control);
}

bool CanTap(const Driver& driver, std::string_view path) {
    Engine::Node* control = driver.FindNode(path);
    return control && CanTap(driver, *control);
}

bool TryTap(const Driver& driver, std::string_view path) {
    if (!CanTap(driver, path)) return false;
    driver.World().System<Engine::Input>().Tap(driver.NodeAt(path));
    return true;
}

// The loaded scene isn't enough: the online button must be within reach too.
bool IsHome(const Driver& driver) {
    return driver.IsLoaded("Farm") && CanTap(driver, kOnlineButton);
}

// The order matters: the battle is asked about the ram only once its scene is loaded and the game
// has started.
bool IsFighting(Driver& driver) {
    return driver.IsLoaded("Game") && driver.Service<Code::Services::IProjectStatsProvider>().GameStarted() &&
           Tour::BattleDriver(driver).IsMeAlive();
}

// The overlay's settings button stands last in the list, so a button on an open panel goes first
// when both can be tapped.
void HeadHome(const Driver& driver) {
    for (const char* button : kWaysHome) {
        if (TryTap(driver, button)) return;
    }
}

void GoHome(Driver& driver) {
    driver.Halt();
    for (const Base::Stopwatch watch; !IsHome(driver); driver.Advance(kTapInterval)) {
        if (watch.Elapsed() > kLongestWayHome) throw Base::Error("No way out of " + Whereabouts(driver));
        HeadHome(driver);
    }
}

std::string Whereabouts(const Driver& driver) {
    std::vector<std::string> panels;
    for (const auto* panel : driver.World().FindComponents<Code::Services::CustomPanelBase>()) {
        panels.push_back(panel->GetNode().Name());
    }
    // Names the scene of the last root; with no panel open, nothing follows the colon.
    return fmt::format("{}: {}", driver.World().Roots().back()->GetScene()->Name(), fmt::join(panels, ", "));
}

}  // namespace Soak
