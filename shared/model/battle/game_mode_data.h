/*
 * Describes a battle's progress and its outcome. The outcome is optional and travels inside the
 * battle data, and its presence, not the status, decides whether the game counts as finished.
 */
#pragma once

#include <optional>

#include "framework/serialization/entity.h"
#include "shared/model/battle/team.h"

namespace Shared::Data {

enum class GameStatus : std::uint8_t { WaitingForPlayers = 1, Started = 2, Finished = 3 };

enum class MatchResult : std::uint8_t { NoMoreTickets = 1, TimeWasUp = 2 };

struct GameModeResult final : Velmor::Entity<GameModeResult> {
    std::optional<MatchResult> Result;
    std::optional<Team> TeamWon;
    bool IsTie = false;
    /// A player index.
    std::optional<int> PlayerWon;

    // One list serves both reading and writing, so its order is the wire order and peers must
    // agree on it.
    static void Fields(auto& self, auto& field) { field(self.Result, self.TeamWon, self.IsTie, self.PlayerWon); }
};

/// How a room's battle stands.
struct GameModeData final : Velmor::Entity<GameModeData> {
    int GameParametersId = 0;
    int MapId = 0;
    int GameTimer = 0;
    std::optional<GameModeResult> Result;
    // Starts at 0, which is none of the named statuses, until one is assigned.
    GameStatus Status{};
    GameStatus PrevStatus{};
    int ServerTimeMs = 0;

    GameModeData() = default;
    explicit GameModeData(GameStatus status) : Status(status) {}

    bool IsGameFinished() const { return Result.has_value(); }

    static void Fields(auto& self, auto& field) {
        field(self.GameParametersId, self.MapId, self.GameTimer, self.Result, self.Status, self.PrevStatus,
              self.ServerTimeMs);
    }
};

// Has no field list, unlike the two entities above.
struct GameModeStatus {
    std::optional<GameModeResult> Result;
    bool IsPursuit = false;
};

}  // namespace Shared::Data
