// What the game relies on in assets/data/storage.json, whatever its numbers are tuned to.

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "shared/model/storage/storage_blob.h"
#include "shared/model/storage/storage_bounds.h"
#include "shared/model/storage/storage_helpers.h"
#include "tests/shared/model/samples.h"

namespace Shared::Data {
namespace {

using namespace Testing;
using StorageHelpers::GetParameterValue;

// Loads the shipped tables and offers checks over whole tables. Each test gets its own fixture, so
// the file is loaded again for each.
struct ShippedDataTest : testing::Test {
    // Looks up an id in the table that its item type names. No id, or a type other than these
    // four, counts as not existing, so a row with a new type fails until it is added here.
    bool Exists(GameItemType type, std::optional<int> id) const {
        if (!id) return false;
        if (type == GameItemType::Character) return Storage.Characters.ContainsKey(*id);
        if (type == GameItemType::LootBox) return Storage.LootBoxes.ContainsKey(*id);
        if (type == GameItemType::PickUp) return Storage.PickUps.ContainsKey(*id);
        return type == GameItemType::Currency && Storage.Currencies.ContainsKey(*id);
    }

    static void ExpectAll(std::string_view rule, const auto& table, auto holds) {
        // Goes on after a failure, so one run lists every bad row by its id.
        for (const auto& row : table) EXPECT_TRUE(holds(row)) << rule << ": row " << row.Id;
    }

    // The limits themselves still count as inside, and the height is not looked at.
    static bool IsInWorld(float x, float z) {
        return std::abs(x) <= PositionLimits::RobotPositionMaximumX &&
               std::abs(z) <= PositionLimits::RobotPositionMaximumZ;
    }

    const DataStorage Storage = StorageJson::LoadShipped();
};

TEST_F(ShippedDataTest, ItIsTablesThatTheGameWouldTakeFromAServer) {
    // StorageFault returns nothing when it finds nothing wrong, so a failure prints the fault it
    // found.
    EXPECT_EQ(StorageFault(Storage), std::nullopt);
}

TEST_F(ShippedDataTest, EveryTableIsThereAndNoRowIsLostToARepeatedId) {
    // Reads the raw file because a loss no longer shows in Storage: tables are keyed by id, so
    // three rows of which two share an id would load as two. `at` throws if a table is not in the
    // file at all.
    const auto json =
        nlohmann::json::parse(Base::ReadFile(Base::AssetsPath() + "/data/storage.json", StorageJson::kMaxShippedSize));
    ForEachTable([&](const char* name, const auto& table) { EXPECT_EQ(json.at(name).size(), table.Count()) << name; },
                 Storage);
}

TEST_F(ShippedDataTest, ItsNestedListsAreThoseThatADownloadLinks) {
    // A record's own bytes leave most of these out.
    const auto nested = [](const DataStorage& storage) {
        // Writes only the nested lists, one after another, so that two storages can be compared by
        // these alone. Both sides must walk the tables in the same order for the bytes to match.
        return Hex(Written([&](Velmor::ITypeWriter& writer) {
            const Velmor::FieldWriter write{writer};
            for (const PlayerLevel& level : storage.PlayerLevels) write(level.Rewards);
            for (const LootBox& box : storage.LootBoxes) write(box.Items);
            for (const LootSpawnPoint& point : storage.LootSpawnPoints) write(point.LootSpawnParameters);
            for (const Map& map : storage.Maps) {
                // The map's loot points are written with their parameters in a second step below,
                // as a record's own bytes may leave a list out.
                write(map.SpawnPoints, map.LootSPawnPoints);
                for (const LootSpawnPoint& point : map.LootSPawnPoints) write(point.LootSpawnParameters);
            }
        }));
    };
    // Packing and unpacking sends the tables through the form of a download, and the lists in the
    // file must equal those that come out.
    const DataStorage downloaded = StorageBlob::Unpack(StorageBlob::Pack(Storage));

    // Comparing inside EXPECT_TRUE prints the hint on a failure and not two very long strings.
    EXPECT_TRUE(nested(Storage) == nested(downloaded)) << "run scripts/link_storage.py";
    // The tables must also come through the round trip unchanged, or equal lists would prove
    // little.
    EXPECT_TRUE(Encode(Storage.ToTables()) == Encode(downloaded.ToTables()));
}

TEST_F(ShippedDataTest, EveryParameterThatTheGameReadsHasItsType) {
    for (const char* name : {"LobbyCountdown", "ExperiencePerKill", "PercentPerSkeleton", "HealthPerLevel",
                             "ExperiencePerLootBox", "ExperiencePerPickup", "RenderDelayMs", "FreeRespawnCount",
                             "MaxQuestCount", "MultiplayerHammerReward", "AdRewardAmount"}) {
        // A value of 0 passes here; parameters that need more are checked one by one below.
        EXPECT_GE(GetParameterValue<int>(Storage, name), 0) << name;
    }
    for (const char* name : {"WolfShowDelay", "WolfShowDuration", "RarfClaimSpeed", "MegaBoxClaimSpeed"}) {
        EXPECT_GE(GetParameterValue<float>(Storage, name), 0) << name;
    }
    // Either value will do, as long as it can be read as a bool.
    EXPECT_NO_THROW(GetParameterValue<bool>(Storage, "OpenChestForAds"));
    EXPECT_GT(GetParameterValue<int>(Storage, "MaxPlayers"), 1);
    EXPECT_GT(GetParameterValue<int>(Storage, "WinStreakMax"), 0) << "a divisor";
    EXPECT_GT(GetParameterValue<float>(Storage, "ComboDuration"), 0) << "a divisor";
    // These two parameters are ids, so it is not enough that they are ints: the row they name has
    // to exist.
    EXPECT_TRUE(Storage.LootBoxes.ContainsKey(GetParameterValue<int>(Storage, "KillLootBoxId")));
    EXPECT_TRUE(Storage.CharacterLevels.ContainsKey(GetParameterValue<int>(Storage, "QueenSexLevel")));
}

TEST_F(ShippedDataTest, EveryReferenceLeadsToARow) {
    // `column` is a pointer to the member that holds the id, so one check serves tables of
    // different row types. With Maps, each row's GameParametersId must be a key of GameParameters.
    const auto expectReferences = [](const char* name, const auto& table, auto column, const auto& target) {
        ExpectAll(name, table, [&](const auto& row) { return target.ContainsKey(row.*column); });
    };
    expectReferences("Maps", Storage.Maps, &Map::GameParametersId, Storage.GameParameters);
    expectReferences("SpawnPoints", Storage.SpawnPoints, &SpawnPoint::MapId, Storage.Maps);
    expectReferences("LootSpawnPoints", Storage.LootSpawnPoints, &LootSpawnPoint::MapId, Storage.Maps);
    expectReferences("LootSpawnParameters", Storage.LootSpawnParameters, &LootSpawnParameters::LootSpawnPointId,
                     Storage.LootSpawnPoints);
    expectReferences("CharactersOnMap", Storage.CharactersOnMap, &CharacterOnMap::CharacterId, Storage.Characters);
    expectReferences("BotConfigs", Storage.BotConfigs, &BotConfig::CharacterId, Storage.Characters);
    expectReferences("LootBoxItems", Storage.LootBoxItems, &LootBoxItem::LootBoxId, Storage.LootBoxes);
    expectReferences("ShopItems", Storage.ShopItems, &ShopItem::CurrencyId, Storage.Currencies);

    // Here the row's own ItemType decides which table its ItemId is looked up in.
    const auto itemExists = [&](const auto& row) { return Exists(row.ItemType, row.ItemId); };
    ExpectAll("the loot exists", Storage.LootSpawnParameters, itemExists);
    ExpectAll("the box's item exists", Storage.LootBoxItems, itemExists);
    ExpectAll("the offer's item exists", Storage.ShopItems, itemExists);
    ExpectAll("the reward exists", Storage.PlayerLevelRewards, itemExists);
    ExpectAll("the skin's wearer exists", Storage.Skins, itemExists);
    ExpectAll("the default skin exists", Storage.Characters, [&](const auto& kind) {
        // 0 stands for no default skin and is the one value that needs no row.
        return kind.DefaultSkinId == 0 || Storage.Skins.ContainsKey(kind.DefaultSkinId);
    });
    // The check returns its findings as text, and an empty text means none.
    EXPECT_EQ(Storage.ConsistencyCheck().ErrorMessage, "");
}

TEST_F(ShippedDataTest, TheRowsThatTheCodeNamesAreThere) {
    EXPECT_EQ(Storage.Maps.Count(), 1) << "both modes take the first";
    EXPECT_TRUE(Storage.GameParameters.At(1).AddOtherPlayers);
    EXPECT_FALSE(Storage.GameParameters.At(2).AddOtherPlayers);
    EXPECT_EQ(Storage.Characters.At(1).Type, CharacterType::Raw);
    EXPECT_EQ(Storage.Currencies.At(1).Type, CurrencyType::Currency1);
    EXPECT_EQ(Storage.Currencies.At(7).Type, CurrencyType::Ad);

    EXPECT_EQ(Storage.CharacterLevels.At(1).Experience, 0);
    // Looking up 1 to Count by id shows that the ids have no gap, and the next check that each id
    // equals its level.
    for (int level = 1; level <= Storage.CharacterLevels.Count(); ++level) {
        const CharacterLevel& row = Storage.CharacterLevels.At(level);
        EXPECT_EQ(row.Level, level);
        // Experience must rise strictly, as two levels with the same value could not be told apart
        // by it. Level 1 is let through first, so level 0 is not looked up.
        EXPECT_TRUE(level == 1 || row.Experience > Storage.CharacterLevels.At(level - 1).Experience) << level;
    }
}

TEST_F(ShippedDataTest, EverySpeciesIsOnTheMapAndCanFight) {
    std::set<CharacterType> species;
    // Collects the types of the characters that stand on the map. A species that only has a row in
    // Characters does not count, and several rows of one type count once.
    for (const CharacterOnMap& row : Storage.CharactersOnMap)
        species.insert(Storage.Characters.At(row.CharacterId).Type);
    EXPECT_EQ(species.size(), 7);

    ExpectAll("attacks, and recovers from an attack", Storage.Characters, [](const Characters::Character& kind) {
        return kind.Health > 0 && kind.MaxAttackRateHitsMinute > 0 && kind.FuckedTimeMs > 0 &&
               kind.IsTiredRestoreTimeMs && kind.ExperienceForFuck;
    });
    ExpectAll("an animal in the world that comes back", Storage.CharactersOnMap, [&](const CharacterOnMap& row) {
        // The position belongs to the row on the map, the respawn time to the character it refers
        // to.
        return IsInWorld(row.PositionX, row.PositionZ) && Storage.Characters.At(row.CharacterId).RespawnTimeMs > 0;
    });
    // With fewer points than MaxPlayers, a full room could not give each player a point of their
    // own.
    EXPECT_GE(Storage.SpawnPoints.Count(), GetParameterValue<int>(Storage, "MaxPlayers"));
    ExpectAll("a spawn point on the ground that faces the camera", Storage.SpawnPoints, [](const SpawnPoint& point) {
        // Height and rotation are compared exactly, so even 179.9 degrees would fail.
        return IsInWorld(point.PositionX, point.PositionZ) && point.PositionY == 0 && point.RotationYEuler == 180;
    });
}

TEST_F(ShippedDataTest, AllLootCanSpawnAndBeTaken) {
    ExpectAll("a point in the world with something to draw", Storage.LootSpawnPoints, [](const LootSpawnPoint& point) {
        return IsInWorld(point.PositionX, point.PositionZ) &&
               (point.IsRaftSpawnPoint || !point.LootSpawnParameters.empty());
    });
    ExpectAll("a box or a pick-up that can be drawn", Storage.LootSpawnParameters, [](const LootSpawnParameters& row) {
        // Exists knows four item types, but loot in the world is limited to these two, so a
        // currency row would fail here even with a valid id.
        return row.Id != -1 && row.SpawnWeight > 0 &&
               (row.ItemType == GameItemType::LootBox || row.ItemType == GameItemType::PickUp);
    });
    ExpectAll("a box with a name and a gathering time", Storage.LootBoxes,
              [](const LootBox& box) { return !box.Name.empty() && box.PickUpTimeSec; });
    ExpectAll("a pick-up with the values of its type", Storage.PickUps, [](const PickUp& pickUp) {
        using enum PickupType;
        // What counts as complete depends on the type: these two need one value, a bomb needs
        // three. For SpeedIvy below, 99 would come to no whole multiple and 999 ms to no whole
        // second, so either would have no effect.
        if (pickUp.Type == HealthIncrease || pickUp.Type == QuestMushroom) return pickUp.Value1 > 0;
        if (pickUp.Type == Bomb) return pickUp.Value1 > 0 && pickUp.Value2 > 0 && pickUp.Value3 > 0;
        // The client counts whole multiples of the speed and whole seconds.
        if (pickUp.Type == SpeedIvy) return pickUp.Value1 >= 100 && pickUp.Value2 >= 1000;
        // LibidoIncrease needs no values. A type not named here fails, so a new one has to be
        // given its rule.
        return pickUp.Type == LibidoIncrease;
    });
}

}  // namespace
}  // namespace Shared::Data
