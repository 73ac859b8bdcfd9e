#pragma once

namespace Tour {

class Album;
class Driver;

/// No button leads to the main menu or to most of its panels, so this opens them through the scene manager and the
/// panel controller, and closes each by its own button. It starts and ends on the farm, after any battle.
void TourMainMenu(Driver& game, Album& album);

}  // namespace Tour
