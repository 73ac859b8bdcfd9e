#pragma once

namespace Code::Services {

/// How a battle ended for the player. The names, here and below, go to analytics.
enum class GameEndResult { None, Win, Lose };
enum class GameFinishReason { GameFinished, FoldToBackgame, Leave, Disconnected };

}  // namespace Code::Services
