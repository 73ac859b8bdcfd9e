#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/serialization/entity_dictionary.h"
#include "shared/model/catalogue/game_item_type.h"

namespace Shared::Data {

/// The rules of one battle mode. The room reads only `AddOtherPlayers` and `ToRestoreHealthOnLevel`.
struct GameParameters final : Velmor::Entity<GameParameters> {
    std::uint8_t MaxPlayers = 0;
    bool AddBots = false;
    bool AddOtherPlayers = false;
    std::uint16_t TimeBeforeBotsAdded = 0;
    std::uint16_t TotalMatchTime = 0;
    std::uint8_t CountdownTimerMaxValue = 0;
    bool IsActive = false;
    std::string Name;
    std::string Description;
    std::optional<int> WeaponDamage;
    bool ProjectilePush = false;
    bool HandPush = false;
    bool ToRestoreHealthOnLevel = false;

    static void Fields(auto& self, auto& field) {
        field(self.MaxPlayers, self.AddBots, self.AddOtherPlayers, self.TimeBeforeBotsAdded, self.TotalMatchTime,
              self.CountdownTimerMaxValue, self.IsActive, self.Name, self.Description, self.WeaponDamage,
              self.ProjectilePush, self.HandPush, self.ToRestoreHealthOnLevel);
    }
};

/// Where a player's character enters a map.
struct SpawnPoint final : Velmor::Entity<SpawnPoint> {
    int MapId = 0;
    std::uint16_t BlockIndex = 0;
    float PositionX = 0;
    float PositionY = 0;
    float PositionZ = 0;
    int RotationYEuler = 0;

    static void Fields(auto& self, auto& field) {
        field(self.MapId, self.BlockIndex, self.PositionX, self.PositionY, self.PositionZ, self.RotationYEuler);
    }
};

/// One thing that a loot point may produce.
struct LootSpawnParameters final : Velmor::Entity<LootSpawnParameters> {
    int LootSpawnPointId = 0;
    GameItemType ItemType{};
    std::optional<int> ItemId;
    int SpawnWeight = 0;

    static void Fields(auto& self, auto& field) {
        field(self.LootSpawnPointId, self.ItemType, self.ItemId, self.SpawnWeight);
    }
};

struct LootSpawnPoint final : Velmor::Entity<LootSpawnPoint> {
    int MapId = 0;
    float PositionX = 0;
    float PositionY = 0;
    float PositionZ = 0;
    /// The chance of holding loot when the battle starts.
    std::uint8_t FilledPercent = 0;
    bool IsRaftSpawnPoint = false;
    std::optional<int> RespawnDelayMs;
    std::optional<int> DespawnDelayMs;
    /// Not on the wire: the storage links it.
    std::vector<Data::LootSpawnParameters> LootSpawnParameters;

    static void Fields(auto& self, auto& field) {
        field(self.MapId, self.PositionX, self.PositionY, self.PositionZ, self.FilledPercent, self.IsRaftSpawnPoint,
              self.RespawnDelayMs, self.DespawnDelayMs);
    }
};

/// A battle map. Its points do travel with it, but the storage replaces them with those of its own tables.
struct Map final : Velmor::Entity<Map> {
    std::string Name;
    Velmor::EntityDictionary<SpawnPoint> SpawnPoints;
    Velmor::EntityDictionary<LootSpawnPoint> LootSPawnPoints;
    bool IsActive = false;
    int GameParametersId = 0;

    static void Fields(auto& self, auto& field) {
        field(self.Name, self.SpawnPoints, self.LootSPawnPoints, self.IsActive, self.GameParametersId);
    }
};

}  // namespace Shared::Data
