#pragma once

#include <optional>
#include <vector>

#include "framework/serialization/entity.h"
#include "shared/model/catalogue/game_item_type.h"

namespace Shared::Data {

struct PlayerLevelReward final : Velmor::Entity<PlayerLevelReward> {
    int Level = 0;
    GameItemType ItemType{};
    std::optional<int> ItemId;
    int Quantity = 0;

    static void Fields(auto& self, auto& field) { field(self.Level, self.ItemType, self.ItemId, self.Quantity); }
};

/// A level of the profile, from `Experience` on. The levels within a battle are `CharacterLevel`s.
struct PlayerLevel final : Velmor::Entity<PlayerLevel> {
    int Level = 0;
    int Experience = 0;
    /// Not on the wire: the storage links it.
    std::vector<PlayerLevelReward> Rewards;

    static void Fields(auto& self, auto& field) { field(self.Level, self.Experience); }
};

/// A step of damage scaling: an attacker at or below `HealthPercent` of its health deals `DamagePercent` of its damage.
struct RidiverConfig final : Velmor::Entity<RidiverConfig> {
    int HealthPercent = 0;
    int DamagePercent = 0;

    static void Fields(auto& self, auto& field) { field(self.HealthPercent, self.DamagePercent); }
};

}  // namespace Shared::Data
