#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "shared/model/battle/position.h"
#include "shared/model/battle/transform_data.h"

namespace Shared::Data {

struct AttackEvent;

/// What a float from a peer or a server may hold before it becomes a place or a time. Whoever receives one checks it
/// where it enters, and refuses a message that holds a value out of bounds whole.
namespace Bounds {

/// Every map lies within this many metres of the origin, on each axis.
inline constexpr float kWorldExtent = PositionLimits::RobotPositionMaximumX;
/// How far the place that an attack gives its target may lie from where the receiver has the target: a ram at its
/// fastest (9 m/s) for a second and a half of lag and interpolation on either side, and some to spare.
inline constexpr float kAttackPlaceAllowance = 15;
/// The longest an attack may say that it lasts, in seconds.
inline constexpr float kLongestAttackSeconds = 10;
/// The latest time on a room's clock, in milliseconds: no room lasts a day.
inline constexpr float kLatestRoomTimeMs = std::chrono::duration<float, std::milli>(std::chrono::hours(24)).count();

/// Finite, and from `lowest` to `highest`.
bool IsWithin(float value, float lowest, float highest);
/// Finite, and within the world.
bool IsInWorld(float x, float z);
bool IsInWorld(const Position& position);
/// Whether every figure that has a position stands within the world.
bool IsInWorld(const TransformMap& transforms);
/// Finite, not negative, and no later than `kLatestRoomTimeMs`.
bool IsRoomTime(float milliseconds);

/// Why the attack can't be taken, or nothing when it can. `target` is where the room has the target; without it, only
/// the duration, the place's finiteness and the world's bounds are checked.
std::optional<std::string> AttackFault(const AttackEvent& attack, const Position* target);
/// Why the place that the attack gives its target can't be taken, or nothing when it can, as `AttackFault` judges it
/// without the duration: what a client checks, which never reads the duration.
std::optional<std::string> AttackPlaceFault(const AttackEvent& attack, const Position* target);

}  // namespace Bounds
}  // namespace Shared::Data
