#pragma once

#include <optional>
#include <string>

#include "framework/serialization/entity.h"
#include "shared/model/catalogue/character_type.h"

namespace Shared::Data {

namespace Characters {

/// A kind of character. Its `Id` is not its `Type`: several kinds may be of one species.
struct Character final : Velmor::Entity<Character> {
    CharacterType Type{};
    int DefaultSkinId = 0;
    std::string Name;
    int Health = 0;
    int Damage = 0;
    float AttackRadius = 0;
    int MaxAttackRateHitsMinute = 0;
    float MoveSpeed = 0;
    float MaxMoveSpeed = 0;
    float MinPickupTime = 0;
    int RespawnTimeMs = 0;
    /// How long an attack on this kind lasts.
    int FuckedTimeMs = 0;
    /// What an attack on this kind adds to the attacker's life timer.
    int TimeForFuckSec = 0;
    /// Counted from the start of an attack. Without it, the kind stays tired.
    std::optional<int> IsTiredRestoreTimeMs;
    /// What a player earns by attacking this kind.
    std::optional<int> ExperienceForFuck;

    static void Fields(auto& self, auto& field) {
        field(self.Type, self.DefaultSkinId, self.Name, self.Health, self.Damage, self.AttackRadius,
              self.MaxAttackRateHitsMinute, self.MoveSpeed, self.MaxMoveSpeed, self.MinPickupTime, self.RespawnTimeMs,
              self.FuckedTimeMs, self.TimeForFuckSec, self.IsTiredRestoreTimeMs, self.ExperienceForFuck);
    }
};

}  // namespace Characters

/// Where a non-player character spawns, on every map.
struct CharacterOnMap final : Velmor::Entity<CharacterOnMap> {
    int CharacterId = 0;
    float PositionX = 0;
    float PositionZ = 0;

    static void Fields(auto& self, auto& field) { field(self.CharacterId, self.PositionX, self.PositionZ); }
};

struct BotConfig final : Velmor::Entity<BotConfig> {
    int CharacterId = 0;
    std::optional<int> SkinId;

    static void Fields(auto& self, auto& field) { field(self.CharacterId, self.SkinId); }
};

enum class BoosterType : int { Health = 1, Skeleton = 2, Speed = 3 };

/// A head start that a player brings into a battle.
struct Booster final : Velmor::Entity<Booster> {
    BoosterType Type{};
    /// The health or the number of skeletons added.
    std::optional<int> Value1;
    std::optional<int> Value2;
    std::optional<int> Value3;

    static void Fields(auto& self, auto& field) { field(self.Type, self.Value1, self.Value2, self.Value3); }
};

}  // namespace Shared::Data
