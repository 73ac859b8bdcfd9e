#pragma once

#include <optional>

#include "framework/serialization/entity.h"

namespace Shared::Data {

enum class PickupType : std::uint8_t {
    HealthRecovery = 1,
    HealthIncrease = 2,
    LibidoIncrease = 3,
    QuestMushroom = 4,
    Bomb = 5,
    SpeedIvy = 6,
};

/// A kind of item that lies on the map.
///
/// | type             | `Value1`           | `Value2`     | `Value3` |
/// |------------------|--------------------|--------------|----------|
/// | `HealthIncrease` | health             |              |          |
/// | `QuestMushroom`  | number of quests   |              |          |
/// | `Bomb`           | damage             | radius       | fuse, ms |
/// | `SpeedIvy`       | extra speed, in %  | duration, ms |          |
struct PickUp final : Velmor::Entity<PickUp> {
    PickupType Type{};
    float PickUpTimeSec = 0;
    std::optional<int> Value1;
    std::optional<int> Value2;
    std::optional<int> Value3;

    static void Fields(auto& self, auto& field) {
        field(self.Type, self.PickUpTimeSec, self.Value1, self.Value2, self.Value3);
    }
};

/// A level within a battle, from `Experience` on.
struct CharacterLevel final : Velmor::Entity<CharacterLevel> {
    int Level = 0;
    int Experience = 0;

    static void Fields(auto& self, auto& field) { field(self.Level, self.Experience); }
};

enum class PerkType : std::uint8_t {
    Health = 1,
    Skeletons = 2,
    LootBoxes = 3,
    Speed = 4,
    PickupTime = 5,
    AttackSpeed = 6
};

/// A bonus that a character may claim as it gains levels.
struct Perk final : Velmor::Entity<Perk> {
    PerkType Type{};
    std::optional<int> LevelLock;
    std::optional<float> Value1;
    std::optional<float> Value2;
    std::optional<float> Value3;

    static void Fields(auto& self, auto& field) {
        field(self.Type, self.LevelLock, self.Value1, self.Value2, self.Value3);
    }
};

}  // namespace Shared::Data
