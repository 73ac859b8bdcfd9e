#pragma once

#include <optional>
#include <vector>

#include "shared/model/catalogue/battle_items.h"
#include "shared/model/catalogue/characters.h"
#include "shared/model/catalogue/loot_boxes.h"
#include "shared/model/catalogue/maps.h"
#include "shared/model/catalogue/progress.h"
#include "shared/model/catalogue/rating.h"
#include "shared/model/catalogue/shop.h"
#include "shared/model/storage/global_parameter.h"

namespace Shared::Data {

/// The 24 tables of the static game data, each held in a `Table`.
template <template <class> class Table>
struct TableSet {
    Table<GlobalParameter> GlobalParameters;
    Table<Currency> Currencies;
    Table<Data::GameParameters> GameParameters;
    Table<Map> Maps;
    Table<SpawnPoint> SpawnPoints;
    Table<PlayerLevel> PlayerLevels;
    Table<ShopItem> ShopItems;
    Table<Data::Characters::Character> Characters;
    Table<CharacterOnMap> CharactersOnMap;
    Table<Skin> Skins;
    Table<PickUp> PickUps;
    Table<BotConfig> BotConfigs;
    Table<PlayerLevelReward> PlayerLevelRewards;
    Table<LeaderBoardReward> LeaderBoardRewards;
    Table<LeaderBoardLeague> LeaderBoardLeagues;
    Table<LeaderBoardRewardConfig> LeaderBoardRewardConfigs;
    Table<RidiverConfig> RidiverConfigs;
    Table<LootBox> LootBoxes;
    Table<LootBoxItem> LootBoxItems;
    Table<LootSpawnPoint> LootSpawnPoints;
    Table<Data::LootSpawnParameters> LootSpawnParameters;
    Table<CharacterLevel> CharacterLevels;
    Table<Perk> Perks;
    Table<Booster> Boosters;
};

/// Calls `visit(name, table...)` for each table in wire order, with that table of every set.
void ForEachTable(auto visit, auto&... sets) {
    visit("GlobalParameters", sets.GlobalParameters...);
    visit("Currencies", sets.Currencies...);
    visit("GameParameters", sets.GameParameters...);
    visit("Maps", sets.Maps...);
    visit("SpawnPoints", sets.SpawnPoints...);
    visit("PlayerLevels", sets.PlayerLevels...);
    visit("ShopItems", sets.ShopItems...);
    visit("Characters", sets.Characters...);
    visit("CharactersOnMap", sets.CharactersOnMap...);
    visit("Skins", sets.Skins...);
    visit("PickUps", sets.PickUps...);
    visit("BotConfigs", sets.BotConfigs...);
    visit("PlayerLevelRewards", sets.PlayerLevelRewards...);
    visit("LeaderBoardRewards", sets.LeaderBoardRewards...);
    visit("LeaderBoardLeagues", sets.LeaderBoardLeagues...);
    visit("LeaderBoardRewardConfigs", sets.LeaderBoardRewardConfigs...);
    visit("RidiverConfigs", sets.RidiverConfigs...);
    visit("LootBoxes", sets.LootBoxes...);
    visit("LootBoxItems", sets.LootBoxItems...);
    visit("LootSpawnPoints", sets.LootSpawnPoints...);
    visit("LootSpawnParameters", sets.LootSpawnParameters...);
    visit("CharacterLevels", sets.CharacterLevels...);
    visit("Perks", sets.Perks...);
    visit("Boosters", sets.Boosters...);
}

template <class T>
using RecordList = std::optional<std::vector<T>>;

/// The tables as a backend serves them: plain lists, with no versions and no links. An absent list is written as empty.
class StaticDataTables final : public Velmor::ISerializable, public TableSet<RecordList> {
public:
    /// The six tables that only battles use start absent, the others empty.
    StaticDataTables();

    void Serialize(Velmor::ITypeWriter& writer) const override;
    void Deserialize(Velmor::ITypeReader& reader) override;
};

}  // namespace Shared::Data
