#pragma once

#include <string>

#include "tools/tour/driver.h"

/// Where a player is in the game, and the buttons that lead elsewhere.
namespace Soak {

inline constexpr std::string_view kOnlineButton = "FarmOverlayPanel/MultiplayerButton";

/// Whether a tap on the control would work right now.
bool CanTap(const Tour::Driver& driver, Engine::Node& control);
bool CanTap(const Tour::Driver& driver, std::string_view path);
/// Taps the control if it can. Runs no frame, so that several players can act in the same one.
bool TryTap(const Tour::Driver& driver, std::string_view path);

/// On the farm, with nothing in the way of its buttons.
bool IsHome(const Tour::Driver& driver);
/// With a living ram, in a battle that has begun and not ended.
bool IsFighting(Tour::Driver& driver);

/// Taps whichever button leads towards the farm, if any does. Runs no frame.
void HeadHome(const Tour::Driver& driver);
/// Raises when the buttons don't lead there in time.
void GoHome(Tour::Driver& driver);

/// The scenes and the open panels, for a failure's text: "Game: ControlsPanel, DisconnectPanel".
std::string Whereabouts(const Tour::Driver& driver);

}  // namespace Soak
