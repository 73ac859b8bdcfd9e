/*
 * Searches the tables of a storage for values outside the limits and describes one fault in words,
 * or answers nothing. StorageFault walks the tables in a fixed order and hands each value to a
 * single Faults object, which builds the message and keeps the earliest. The walk goes on after a
 * fault, so the order of the loops alone decides which one is reported when there are several.
 */
#include "shared/model/storage/storage_bounds.h"

#include <cmath>

#include <fmt/core.h>

#include "shared/model/room/bounds.h"

namespace Shared::Data {
namespace {

/// No character runs, and no radius reaches, farther than this many metres a second or metres.
constexpr float kFarthest = 100;
/// No pick-up takes longer than an hour, in seconds.
constexpr float kLongestPickUp = 3600;

/// Collects the first fault it is told of.
class Faults {
public:
    void Place(std::string_view table, int id, float x, float y, float z) {
        if (!Bounds::IsInWorld(Position(x, y, z))) Note(table, id, fmt::format("the place ({}, {}, {})", x, y, z));
    }
    // An absent value passes. An AttackRadius of 150.5 on character 7 is noted under table
    // Characters and id 7, as past the bounds of 0 to 100.
    void Within(std::string_view table, int id, std::string_view field, std::optional<float> value, float highest) {
        if (value && !Bounds::IsWithin(*value, 0, highest))
            Note(table, id, fmt::format("{} {}, past the bounds of 0 to {}", field, *value, highest));
    }
    // Refuses only NaN and the infinities; a negative or huge value passes, as does an absent one.
    void Finite(std::string_view table, int id, std::string_view field, std::optional<float> value) {
        if (value && !std::isfinite(*value)) Note(table, id, fmt::format("{} {}", field, *value));
    }
    std::optional<std::string> First() const { return _first; }

private:
    void Note(std::string_view table, int id, std::string what) {
        if (!_first) _first = fmt::format("{} {} holds {}", table, id, what);
    }

    std::optional<std::string> _first;
};

}  // namespace

std::optional<std::string> StorageFault(const DataStorage& storage) {
    Faults faults;
    const auto spawnPoints = [&](const auto& points) {
        for (const SpawnPoint& point : points)
            faults.Place("SpawnPoints", point.Id, point.PositionX, point.PositionY, point.PositionZ);
    };
    const auto lootPoints = [&](const auto& points) {
        for (const LootSpawnPoint& point : points)
            faults.Place("LootSpawnPoints", point.Id, point.PositionX, point.PositionY, point.PositionZ);
    };
    spawnPoints(storage.SpawnPoints);
    lootPoints(storage.LootSpawnPoints);
    // The lists of points that hang on each map are checked as well as the two tables above.
    for (const Map& map : storage.Maps) {
        spawnPoints(map.SpawnPoints);
        lootPoints(map.LootSPawnPoints);
    }
    // Only X and Z are taken from a placed character; the height is given as 0, which also shows
    // in the message.
    for (const CharacterOnMap& placed : storage.CharactersOnMap)
        faults.Place("CharactersOnMap", placed.Id, placed.PositionX, 0, placed.PositionZ);
    for (const Characters::Character& kind : storage.Characters) {
        faults.Within("Characters", kind.Id, "AttackRadius", kind.AttackRadius, kFarthest);
        faults.Within("Characters", kind.Id, "MoveSpeed", kind.MoveSpeed, kFarthest);
        faults.Within("Characters", kind.Id, "MaxMoveSpeed", kind.MaxMoveSpeed, kFarthest);
        faults.Within("Characters", kind.Id, "MinPickupTime", kind.MinPickupTime, kLongestPickUp);
    }
    for (const PickUp& pickUp : storage.PickUps)
        faults.Within("PickUps", pickUp.Id, "PickUpTimeSec", pickUp.PickUpTimeSec, kLongestPickUp);
    for (const LootBox& box : storage.LootBoxes)
        faults.Within("LootBoxes", box.Id, "PickUpTimeSec", box.PickUpTimeSec, kLongestPickUp);
    // A parameter's float is held to no range and need only be finite; its other values are not
    // looked at.
    for (const GlobalParameter& parameter : storage.GlobalParameters)
        faults.Finite("GlobalParameters", parameter.Id, "FloatValue", parameter.FloatValue);
    // A perk's values add speed and pick-up time.
    for (const Perk& perk : storage.Perks) {
        // A single NaN or infinity would spread into every sum it joins.
        faults.Finite("Perks", perk.Id, "Value1", perk.Value1);
        faults.Finite("Perks", perk.Id, "Value2", perk.Value2);
        faults.Finite("Perks", perk.Id, "Value3", perk.Value3);
    }
    return faults.First();
}

}  // namespace Shared::Data
