#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/serialization/entity.h"
#include "shared/model/catalogue/game_item_type.h"

namespace Shared::Data {

/// One thing that a loot box may hold.
struct LootBoxItem final : Velmor::Entity<LootBoxItem> {
    int LootBoxId = 0;
    GameItemType ItemType{};
    std::optional<int> ItemId;
    int ItemQuantity = 0;
    int Weight = 0;
    std::optional<GameItemType> CompensationItemType;
    std::optional<int> CompensationItemId;
    std::optional<int> CompensationItemQuantity;

    static void Fields(auto& self, auto& field) {
        field(self.LootBoxId, self.ItemType, self.ItemId, self.ItemQuantity, self.Weight, self.CompensationItemType,
              self.CompensationItemId, self.CompensationItemQuantity);
    }
};

struct LootBox final : Velmor::Entity<LootBox> {
    std::string Name;
    int NumberOfItemsGot = 0;
    /// How long it takes to gather in a battle.
    std::optional<float> PickUpTimeSec;
    bool IsInstantOpen = false;
    /// Not on the wire: the storage links it.
    std::vector<LootBoxItem> Items;

    static void Fields(auto& self, auto& field) {
        field(self.Name, self.NumberOfItemsGot, self.PickUpTimeSec, self.IsInstantOpen);
    }
};

/// An item granted to a player.
struct GameItemInfo final : Velmor::Entity<GameItemInfo> {
    GameItemType ItemType{};
    std::optional<int> ItemId;
    int ItemQuantity = 0;

    GameItemInfo() = default;
    GameItemInfo(GameItemType itemType, std::optional<int> itemId, int itemQuantity)
        : ItemType(itemType), ItemId(itemId), ItemQuantity(itemQuantity) {}

    static void Fields(auto& self, auto& field) { field(self.ItemType, self.ItemId, self.ItemQuantity); }
};

struct LootBoxOpenResult final : Velmor::Entity<LootBoxOpenResult> {
    std::vector<GameItemInfo> Items;
    /// Names this opening in a later request to multiply it.
    Base::Guid MultiplyToken;
    int LootBoxId = 0;

    LootBoxOpenResult() = default;
    LootBoxOpenResult(std::vector<GameItemInfo> items, Base::Guid multiplyToken, int lootBoxId)
        : Items(std::move(items)), MultiplyToken(multiplyToken), LootBoxId(lootBoxId) {}

    static void Fields(auto& self, auto& field) { field(self.Items, self.MultiplyToken, self.LootBoxId); }
};

}  // namespace Shared::Data
