#pragma once

#include <cstdint>
#include <string>

/// Measures how hard the game is, by having the scripted player play it. A seed always gives the same single battle.
namespace Tour {

enum class Effort { Plays, StandsStill };

/// How one battle went.
struct Trial {
    /// As the battle puts it: "Bump sheep".
    std::string Task;
    int Goal = 0;
    int Reached = 0;
    bool IsWon = false;
    bool IsKnockedOut = false;
    float Seconds = 0;
};

/// These two raise when the battle doesn't start or end, or logs an error.
Trial TryStage(int stage, std::uint64_t seed, Effort effort);
/// Of the first of `players` rams in a room. Its goal is the experience that the queen asks for.
Trial TryOnline(int players, std::uint64_t seed);

struct BalanceOptions {
    int FirstStage = 1;
    int LastStage = 100;
    int Seeds = 10;
    /// Plays online with this many in the room, in place of the stages.
    int OnlinePlayers = 0;
};

/// Prints a table, a row at a time.
void PrintBalance(const BalanceOptions& options);

}  // namespace Tour
