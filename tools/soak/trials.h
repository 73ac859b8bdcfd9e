#pragma once

#include <cstdint>
#include <string>

#include "tools/tour/driver.h"

/// The real game under hardship. Each trial returns a line of figures, or raises an error that says what didn't hold.
namespace Soak {

/// Eight players join, die, win and leave online, over a network that loses, doubles and delays datagrams both ways.
std::string RunCrowd(std::uint64_t seed, Base::TimeSpan duration, Tour::Driver::Clock clock);

/// The server vanishes in each `every`th frame of one player's start-up, while another is in mid-battle.
std::string RunOutages(std::uint64_t seed, int every);

/// Random taps, drags and keys, through the farm, the panels and the battles.
std::string RunMonkey(std::uint64_t seed, int frames);

/// A game that saves without pause is killed, and started again, `kills` times. Some starts find the save damaged, and
/// are killed while they keep the damaged file and replace it.
std::string RunSaves(std::uint64_t seed, int kills);
/// That game, in a process of its own.
[[noreturn]] void SaveUntilKilled(const std::string& dataFolder);

}  // namespace Soak
