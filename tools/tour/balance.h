#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/tour/battle_player.h"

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
    /// Online: from the first step until it was knocked out, or until the trial ended.
    float SecondsOnItsFeet = 0;
    /// Online: from the first step until it reached `kNewcomersLevel`; absent when it never did.
    std::optional<float> SecondsToLevel;
    /// Online: from the first step until it reached the queen's level; absent when it never did.
    std::optional<float> SecondsToQueensLevel;
    /// Online, when knocked out: what gave the last blow ("dog", "bot ram", "player", "bomb").
    std::string FelledBy;
};

/// The level by which a newcomer should have found its feet online.
constexpr int kNewcomersLevel = 3;

/// These two raise when the battle doesn't start or end, or logs an error.
Trial TryStage(int stage, std::uint64_t seed, Effort effort, Skill skill = kPractised);
/// Of the first of `players` rams in a room, which plays with `skill` and the others as practised players. Its goal is
/// the experience that the queen asks for. A practised player's battle must end; a newcomer is watched only until it is
/// knocked out or `kNewcomersWatch` has passed, if the battle lasts that long.
Trial TryOnline(int players, std::uint64_t seed, Skill skill = kPractised);
constexpr std::chrono::minutes kNewcomersWatch{5};

struct BalanceOptions {
    int FirstStage = 1;
    int LastStage = 100;
    int Seeds = 10;
    /// Plays online with this many in the room, in place of the stages: a row for a practised first player and one for
    /// a newcomer.
    int OnlinePlayers = 0;
    /// Plays the stages as a newcomer.
    bool AsNewcomer = false;
};

/// Prints a table, a row at a time.
void PrintBalance(const BalanceOptions& options);

}  // namespace Tour
