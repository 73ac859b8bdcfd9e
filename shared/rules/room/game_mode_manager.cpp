/*
 * Changes the battle's status and advances its timer.
 */
#include "shared/rules/room/game_mode_manager.h"

#include <utility>

#include "base/numeric.h"

namespace Shared::Gameplay {

void GameModeManager::SwitchStatus(Data::GameStatus status) {
    // Setting the current status again changes nothing, so the previous one isn't overwritten with
    // it.
    if (status != _gameModeData.Status) _gameModeData.PrevStatus = std::exchange(_gameModeData.Status, status);
}

void GameModeManager::IncrementGameTimer() {
    // The timer stays at its highest value instead of overflowing.
    _gameModeData.GameTimer = Base::SaturatingAdd(_gameModeData.GameTimer, 1);
}

}  // namespace Shared::Gameplay
