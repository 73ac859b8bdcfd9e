#pragma once

#include <algorithm>
#include <string>

#include "framework/serialization/entity_dictionary.h"

namespace Shared::Data::LevelTable {

// Lookups in either table of levels, the profile's or the battle's. Of rows with equal experience the first counts.

template <class Row>
int LevelAt(const Velmor::EntityDictionary<Row>& levels, int experience) {
    const Row* reached = nullptr;
    for (const Row& row : levels) {
        if (row.Experience <= experience && (!reached || row.Experience > reached->Experience)) reached = &row;
    }
    if (!reached) throw Base::Error("Error getting player's level. Experience = " + std::to_string(experience));
    return reached->Level;
}

template <class Row>
Row Highest(const Velmor::EntityDictionary<Row>& levels) {
    const auto highest = std::ranges::max_element(levels, {}, &Row::Experience);
    if (highest == levels.end()) throw Base::Error("Error getting max level");
    return *highest;
}

}  // namespace Shared::Data::LevelTable
