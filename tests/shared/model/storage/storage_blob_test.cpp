/*
 * Pins down the byte layout of the storage tables and how a storage is rebuilt from those bytes.
 * One list of sample rows feeds both sides: OneOfEach turns their JSON into a storage, and
 * OneOfEachHex turns their hex into the bytes that storage should give. The tests compare the two
 * for a single row, for the whole set of tables, for the gzip blob and for the storage's own form.
 * The rest cover linking of child rows after unpacking, and the errors for malformed blobs and
 * malformed JSON. The order of the rows matters, because the hex is joined in the order in which
 * the tables are written.
 */
#include "shared/model/storage/storage_blob.h"

#include "framework/compression/compress_helper.h"
#include "tests/shared/model/samples.h"

namespace Shared::Data {
namespace {

using namespace Testing;
using Velmor::CompressHelper::Compress;
using Velmor::CompressHelper::Decompress;

// One sample record in two notations, which have to be changed together. Child lists such as
// Rewards, Items and CompatibleItems are in some Json texts but have no bytes in Body, since those
// lists are not written with their parent. The point lists of Maps are the exception and do have
// bytes.
struct Row {
    // Serves both as the property name in the JSON and as the key by which the tests match the
    // name that ForEachTable passes.
    std::string_view Table;
    // The members without braces and without Id, because the builders add both around them.
    std::string_view Json;
    // Hex of everything after the Id, in wire order, which can differ from the JSON order:
    // LeaderBoardLeagues has MaxValue (c8) before MinValue (64). A comma only separates fields,
    // and ff*7 repeats a byte. A variable int starts with a size code: 01 for one byte, 02 for
    // two, 03 for four, low byte first. A nullable value has a flag before that, so IntValue 300
    // is 01 (present), 02 (two bytes), 2c 01.
    std::string_view Body;
};

// A row of each table, in wire order. Every row has the `Id` 99.
constexpr Row kRows[] = {
    {"GlobalParameters",
     R"("Name": "n", "StringValue": "s", "IntValue": 300, "FloatValue": 1.5, "BoolValue": false,
        "DatetimeValue": "2000-01-01T00:00:00Z", "LongValue": -2)",
     "01 6e, 01 73, 01 02 2c 01, 01 00 00 c0 3f, 01 00, 01 00 40 e4 47 02 22 c1 48, 01 fe ff*7"},
    {"Currencies", R"("Type": 9, "IsRealCurrency": true, "RelatedObjectType": 4, "RelatedObjectId": 5, "Name": "n")",
     "09, 01, 04, 01 05, 01 6e"},
    {"GameParameters",
     R"("MaxPlayers": 8, "AddBots": true, "AddOtherPlayers": false, "TimeBeforeBotsAdded": 2, "TotalMatchTime": 300,
        "CountdownTimerMaxValue": 3, "IsActive": true, "Name": "n", "Description": "d", "WeaponDamage": 4,
        "ProjectilePush": false, "HandPush": true, "ToRestoreHealthOnLevel": false)",
     "08, 01, 00, 02 00, 2c 01, 03, 01, 01 6e, 01 64, 01 01 04, 00, 01, 00"},
    {"Maps",
     R"("Name": "n", "SpawnPoints": [{"Id": 5}], "LootSPawnPoints": [{"Id": 6}], "IsActive": true,
        "GameParametersId": 2)",
     "01 6e, 01 01 01 05 01 00 00*14 01 00, 01 01 01 06 01 00 00*16, 01, 01 02"},
    {"SpawnPoints",
     R"("MapId": 1, "BlockIndex": 2, "PositionX": 1, "PositionY": 2, "PositionZ": 3, "RotationYEuler": -1)",
     "01 01, 02 00, 00 00 80 3f, 00 00 00 40, 00 00 40 40, 02 ff ff"},
    {"PlayerLevels", R"("Level": 1, "Experience": 2, "Rewards": [{}])", "01 01, 01 02"},
    {"ShopItems",
     R"("ExternalId": "e", "ItemType": 24, "ItemId": 2, "ItemQuantity": 3, "ConditionType": 1, "ConditionValue": 4,
        "CurrencyId": 5, "Price": 1, "SortOrder": 6, "IsSpecialOffer": true, "Enabled": false, "OldPrice": 2,
        "OldExternalId": "o", "Discount": 7, "OfferTags": 8, "IsVip": true)",
     "01 65, 01 18, 01 02, 01 03, 01 01, 01 04, 01 05, 00 00 80 3f, 01 06, 01, 00, 00 00 00 40, 01 6f, 01 07, 08, 01"},
    {"Characters",
     R"("Type": 7, "DefaultSkinId": 1, "Name": "n", "Health": 2, "Damage": 3, "AttackRadius": 1,
        "MaxAttackRateHitsMinute": 4, "MoveSpeed": 2, "MaxMoveSpeed": 3, "MinPickupTime": 4, "RespawnTimeMs": 5,
        "FuckedTimeMs": 6, "TimeForFuckSec": 7, "IsTiredRestoreTimeMs": 8, "ExperienceForFuck": 9)",
     "07, 01 01, 01 6e, 01 02, 01 03, 00 00 80 3f, 01 04, 00 00 00 40, 00 00 40 40, 00 00 80 40, 01 05, 01 06, 01 07,"
     "01 01 08, 01 01 09"},
    {"CharactersOnMap", R"("CharacterId": 3, "PositionX": 1, "PositionZ": 2)", "01 03, 00 00 80 3f, 00 00 00 40"},
    {"Skins",
     R"("ItemType": 24, "ItemId": 2, "Name": "n", "IsShownInShop": true, "ItemToGiveId": null, "Rarity": 3,
        "CompatibleItems": [1])",
     "18, 01 02, 01 6e, 01, 00, 03"},
    {"PickUps", R"("Type": 5, "PickUpTimeSec": 1, "Value1": 1, "Value2": 2, "Value3": 3)",
     "05, 00 00 80 3f, 01 01 01, 01 01 02, 01 01 03"},
    {"BotConfigs", R"("CharacterId": 2, "SkinId": 3)", "01 02, 01 01 03"},
    {"PlayerLevelRewards", R"("Level": 2, "ItemType": 26, "ItemId": 3, "Quantity": 4)", "01 02, 1a, 01 01 03, 01 04"},
    {"LeaderBoardRewards", R"("ItemType": 26, "ItemId": 3, "Quantity": 4)", "01 01 03, 1a, 01 04"},
    {"LeaderBoardLeagues",
     R"("Name": "n", "EnterLeagueRewardId": 2, "MinValue": 100, "MaxValue": 200, "WorldLeaderBoardId": 4,
        "RegionLeaderBoardId": 5)",
     "01 63, 01 6e, 01 02, 01 c8, 01 64, 01 04, 01 05"},
    {"LeaderBoardRewardConfigs", R"("LeaderBoardId": 1, "FromPlace": 2, "ToPlace": 3, "RewardId": 4)",
     "01 01, 01 02, 01 03, 01 04"},
    {"RidiverConfigs", R"("HealthPercent": 20, "DamagePercent": 150)", "01 14, 01 96"},
    {"LootBoxes", R"("Name": "n", "NumberOfItemsGot": 2, "PickUpTimeSec": 1, "IsInstantOpen": true, "Items": [{}])",
     "01 6e, 01 02, 01 00 00 80 3f, 01"},
    {"LootBoxItems",
     R"("LootBoxId": 1, "ItemType": 4, "ItemId": 2, "ItemQuantity": 3, "Weight": 4, "CompensationItemType": 26,
        "CompensationItemId": 5, "CompensationItemQuantity": 6)",
     "01 01, 04, 01 01 02, 01 03, 01 04, 01 1a, 01 01 05, 01 01 06"},
    {"LootSpawnPoints",
     R"("MapId": 1, "PositionX": 1, "PositionY": 2, "PositionZ": 3, "FilledPercent": 100, "IsRaftSpawnPoint": true,
        "RespawnDelayMs": 4, "DespawnDelayMs": 5, "LootSpawnParameters": [{}])",
     "01 01, 00 00 80 3f, 00 00 00 40, 00 00 40 40, 64, 01, 01 01 04, 01 01 05"},
    {"LootSpawnParameters", R"("LootSpawnPointId": 1, "ItemType": 25, "ItemId": 2, "SpawnWeight": 3)",
     "01 01, 19, 01 01 02, 01 03"},
    {"CharacterLevels", R"("Level": 3, "Experience": 4)", "01 03, 01 04"},
    {"Perks", R"("Type": 6, "LevelLock": 2, "Value1": 1, "Value2": 2, "Value3": 3)",
     "06, 01 01 02, 01 00 00 80 3f, 01 00 00 00 40, 01 00 00 40 40"},
    {"Boosters", R"("Type": 2, "Value1": 1, "Value2": null, "Value3": 3)", "02, 01 01 01, 00, 01 01 03"},
};

// Rows whose optional values are absent, and a map without points.
constexpr Row kSparseRows[] = {
    {"Currencies", R"("Type": 1, "Name": "")", "01, 00, 00, 01 00, 00"},
    {"Maps", R"("Name": "n")", "01 6e, 01 00, 01 00, 00, 01 00"},
    {"PlayerLevelRewards", R"("Level": 2, "ItemType": 26, "Quantity": 4)", "01 02, 1a, 00, 01 04"},
    {"LeaderBoardRewards", R"("ItemType": 26, "Quantity": 4)", "00, 1a, 01 04"},
    {"LootBoxItems", R"("LootBoxId": 1, "ItemType": 24, "ItemId": 2, "ItemQuantity": 3, "Weight": 4)",
     "01 01, 18, 01 01 02, 01 03, 01 04, 00, 00, 00"},
    {"Boosters", R"("Type": 1)", "01, 00, 00, 00"},
};

// The storage gets Id 1 and the versions "d" and "s", which only the storage's own form writes.
// Reading JSON does not link, so child lists given inside a row stay as they are.
DataStorage OneOfEach() {
    std::string json = R"({"Id": 1, "DatabaseVersion": "d", "ServerVersion": "s")";
    // Doubled braces come out as single ones, so a row becomes a one-element array such as
    // "Boosters": [{"Id": 99, ...}].
    for (const Row& row : kRows) json += fmt::format(R"(, "{}": [{{"Id": 99, {}}}])", row.Table, row.Json);
    return StorageJson::Read(json + "}");
}

// Each table is a list of one row: 01 01 is the count 1, 01 63 is the Id 99, and then the body
// follows. Tables have no name or separator on the wire, so one row out of place shifts everything
// after it.
std::string OneOfEachHex() {
    std::string hex;
    for (const Row& row : kRows) hex += fmt::format(" 01 01, 01 63, {}", row.Body);
    return hex;
}

// Keeps the order of iteration, so comparing the result also checks the order of linked children.
std::vector<int> Ids(const auto& records) {
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back(record.Id);
    return ids;
}

TEST(StorageBlobTest, EveryTablesRowHasItsLayout) {
    const DataStorage storage = OneOfEach();
    // Going through the real tables rather than through kRows means that a table without a sample
    // row fails here instead of going unnoticed.
    ForEachTable(
        [](std::string_view name, const auto& table) {
            SCOPED_TRACE(name);
            const Row* row = std::ranges::find(kRows, name, &Row::Table);
            // ASSERT_NE leaves only the lambda, so the remaining tables are still checked. It also
            // guards the dereference of row below.
            ASSERT_NE(row, std::end(kRows));
            ExpectWire(table.At(99), fmt::format("01 63, {}", row->Body));
        },
        storage);
}

// Shows the difference between nullable and plain fields. A missing ItemId of a reward is the
// single byte 00, while a missing GameParametersId of a map is a plain int and still takes 01 00.
TEST(StorageBlobTest, AnAbsentValueIsASingleFalseFlag) {
    std::string json = R"({"Id": 1)";
    for (const Row& row : kSparseRows) json += fmt::format(R"(, "{}": [{{"Id": 99, {}}}])", row.Table, row.Json);
    const DataStorage storage = StorageJson::Read(json + "}");
    ForEachTable(
        [](std::string_view name, const auto& table) {
            const Row* row = std::ranges::find(kSparseRows, name, &Row::Table);
            // Only a few tables have a sparse row, so here a missing one is no failure.
            if (row == std::end(kSparseRows)) return;
            SCOPED_TRACE(name);
            ExpectWire(table.At(99), fmt::format("01 63, {}", row->Body));
        },
        storage);
}

// A shop item writes its ItemType as a variable int, unlike Currency, which has one byte for its
// kind. Numbers without a named enumerator must survive the trip: 100000 is 0x000186a0 and becomes
// 03 a0 86 01 00.
TEST(StorageBlobTest, AnOffersKindOfItemIsAWholeIntAndIsKeptAsItCame) {
    for (const auto& [itemType, hex] :
         {std::pair{300, "02 2c 01"}, {-1, "02 ff ff"}, {100000, "03 a0 86 01 00"}, {24, "01 18"}}) {
        ShopItem offer;
        offer.ItemType = static_cast<GameItemType>(itemType);
        const Velmor::Bytes bytes = Encode(offer);
        // The field sits among the others of the record, so the test looks for its bytes anywhere
        // in the output.
        EXPECT_NE(Hex(bytes).find(hex), std::string::npos) << Hex(bytes);

        const auto back = Decode<ShopItem>(bytes);
        EXPECT_EQ(static_cast<int>(back.ItemType), itemType);
        // Encoding again proves that the unnamed value is neither normalised nor replaced on
        // reading.
        EXPECT_EQ(Hex(Encode(back)), Hex(bytes));
    }
}

// 300 needs two bytes, and cutting it to one would silently store 44, so encoding has to throw.
TEST(StorageBlobTest, AKindOfItemThatNeedsAnIntFailsARecordThatCarriesItAsAByte) {
    Currency currency;
    currency.RelatedObjectType = static_cast<GameItemType>(300);

    EXPECT_EQ(ErrorOf([&] { Encode(currency); }),
              "Shared::Data::GameItemType 300 doesn't fit in the 1 byte of its wire form");
}

TEST(StorageBlobTest, TheBlobIsTheTablesInOrderThroughGzip) {
    const Velmor::Bytes tables = FromHex(OneOfEachHex());
    // Compares the unpacked content, because the compressed bytes depend on the gzip
    // implementation and its settings. The content starts directly with the first table: the Id
    // and the versions are not in the blob.
    EXPECT_EQ(Hex(Decompress(StorageBlob::Pack(OneOfEach()))), Hex(tables));
    ExpectWire(OneOfEach().ToTables(), OneOfEachHex());

    // The points that the map carried are in no flat table, so linking drops them.
    DataStorage linked = OneOfEach();
    // The flat points have MapId 1 and the only map has Id 99, so after linking the map owns no
    // points. The expected storage is emptied by hand to match.
    linked.Maps.At(99).SpawnPoints.Clear();
    linked.Maps.At(99).LootSPawnPoints.Clear();
    // The extra ff after the last table must be ignored, so bytes added behind the known tables do
    // not break reading.
    const DataStorage unpacked = StorageBlob::Unpack(Compress(FromHex(OneOfEachHex() + " ff")));
    EXPECT_EQ(Hex(Encode(unpacked.ToTables())), Hex(Encode(linked.ToTables())));
    // With no versions in the blob, both stay unset rather than taking a value from elsewhere.
    EXPECT_EQ(unpacked.DatabaseVersion, std::nullopt);
    EXPECT_EQ(unpacked.ServerVersion, std::nullopt);
}

// This form is the Id (01 01), the two versions (01 64 and 01 73) and then the same tables as in
// the blob, without gzip.
TEST(StorageBlobTest, AStoragesOwnFormHasItsVersionsInFrontAndIsLinkedOnReading) {
    const std::string hex = "01 01, 01 64, 01 73" + OneOfEachHex();
    EXPECT_EQ(Hex(Encode(OneOfEach())), Hex(FromHex(hex)));

    const auto read = Decode<DataStorage>(hex);
    EXPECT_EQ(read.ServerVersion, "s");
    EXPECT_EQ(read.Boosters.At(99).Value3, 3);
    // The bytes do carry a point inside the map, but decoding links again from the flat tables,
    // where no point belongs to map 99.
    EXPECT_EQ(read.Maps.At(99).SpawnPoints.Count(), 0);
}

TEST(StorageBlobTest, AbsentListsAreWrittenAsEmptyButBuildNoStorage) {
    std::string zeroCounts;
    // The 24 is the number of tables, the same as the rows in kRows, and has to grow with them.
    // Each absent list is written as 01 00, a count of zero.
    for (int table = 0; table < 24; ++table) zeroCounts += "01 00 ";
    ExpectWire(StaticDataTables(), zeroCounts);

    // An absent list and an empty one give the same bytes but are not the same in memory. The
    // constructor refuses the absent one, while decoding the zero counts gives lists that are
    // present and empty, which it accepts.
    EXPECT_THROW(DataStorage{StaticDataTables()}, Base::MissingValueError);
    EXPECT_EQ(DataStorage(Decode<StaticDataTables>(zeroCounts)).Boosters.Count(), 0);
}

// The sample mixes ids and levels on purpose, so that matching on the wrong field gives a visibly
// different result. It also has children whose parent does not exist.
TEST(StorageBlobTest, UnpackingKeepsTheFirstOfAnIdAndLinksByReference) {
    const DataStorage source = StorageJson::Read(R"({
        "PlayerLevels": [{"Id": 1, "Level": 7}, {"Id": 2, "Level": 7}, {"Id": 7, "Level": 8}],
        "PlayerLevelRewards": [{"Id": 4, "Level": 7}, {"Id": 5, "Level": 1}],
        "LootBoxes": [{"Id": 1}, {"Id": 2}],
        "LootBoxItems": [{"Id": 9, "LootBoxId": 1}, {"Id": 8, "LootBoxId": 3}, {"Id": 7, "LootBoxId": 1}],
        "Maps": [{"Id": 1}],
        "SpawnPoints": [{"Id": 1, "MapId": 2}, {"Id": 2, "MapId": 1}],
        "LootSpawnPoints": [{"Id": 3, "MapId": 1}, {"Id": 4, "MapId": 2}],
        "LootSpawnParameters": [{"Id": 5, "LootSpawnPointId": 3}, {"Id": 6, "LootSpawnPointId": 4}]})");
    EXPECT_TRUE(source.LootBoxes.At(1).Items.empty()) << "reading JSON links nothing";
    StaticDataTables tables = source.ToTables();
    // The bytes are Id 1, Level 99 and Experience 0, a second record with an Id already taken. If
    // it replaced the first, level 1 would lose its reward, since no reward has Level 99.
    tables.PlayerLevels->push_back(Decode<PlayerLevel>("01 01, 01 63, 01 00"));

    const DataStorage storage = StorageBlob::Unpack(Compress(Encode(tables)));

    // Rewards are matched on Level and not on Id. Reward 4 has Level 7, so it goes to both records
    // with that level, and the record whose Id is 7 gets nothing because its Level is 8.
    EXPECT_EQ(Ids(storage.PlayerLevels.At(1).Rewards), std::vector{4});
    EXPECT_EQ(Ids(storage.PlayerLevels.At(2).Rewards), std::vector{4});
    EXPECT_TRUE(storage.PlayerLevels.At(7).Rewards.empty());
    // Children keep their table order, 9 before 7, and are not sorted by Id. Item 8 names box 3,
    // which does not exist, and is left out without an error.
    EXPECT_EQ(Ids(storage.LootBoxes.At(1).Items), (std::vector{9, 7}));
    EXPECT_TRUE(storage.LootBoxes.At(2).Items.empty());
    EXPECT_EQ(Ids(storage.Maps.At(1).SpawnPoints), std::vector{2});
    EXPECT_EQ(Ids(storage.Maps.At(1).LootSPawnPoints), std::vector{3});
    // The parameters are visible through the map's own point too, so a map's points must carry
    // their linked children and not only their flat fields.
    EXPECT_EQ(Ids(storage.Maps.At(1).LootSPawnPoints.At(3).LootSpawnParameters), std::vector{5});
    // Point 4 names a map that does not exist, yet it stays in the flat table and still gets its
    // parameters.
    EXPECT_EQ(Ids(storage.LootSpawnPoints.At(4).LootSpawnParameters), std::vector{6});

    const CheckConsistencyResult check = storage.ConsistencyCheck();
    EXPECT_FALSE(check.IsSuccess);
    // Level 1 is looked up among the Level values 7, 7 and 8, so the record with Id 1 does not
    // count. The comparison is exact, so the orphaned loot box item and map points add no lines to
    // the message.
    EXPECT_EQ(check.ErrorMessage, "PlayerLevelRewards(5): PlayerLevel 1 was not found\n");
}

TEST(StorageBlobTest, AMalformedBlobIsAFormatError) {
    const Velmor::Bytes tables = FromHex(OneOfEachHex());
    const Velmor::Bytes blob = Compress(tables);
    // The right tables without the gzip layer around them.
    EXPECT_THROW(StorageBlob::Unpack(tables), Base::FormatError);
    // Losing one byte at the end of the gzip stream must already be an error, although most of the
    // tables could be unpacked.
    EXPECT_THROW(StorageBlob::Unpack(std::span(blob).first(blob.size() - 1)), Base::FormatError);
    // Valid gzip whose first list claims 0x7fffffff rows with no bytes behind the count. It has to
    // end as a FormatError like any other cut.
    EXPECT_THROW(StorageBlob::Unpack(Compress(FromHex("03 ff ff ff 7f"))), Base::FormatError);
    // Tries each shorter length, from nothing up to one byte less than the whole, so that a cut
    // within any field or between two tables is covered.
    for (std::size_t size = 0; size < tables.size(); ++size) {
        EXPECT_THROW(StorageBlob::Unpack(Compress(std::span(tables).first(size))), Base::FormatError) << size;
    }
}

TEST(StorageJsonTest, AMalformedTextIsAFormatErrorThatNamesThePlace) {
    // Each error is the path to the bad value, with indexes from zero, and then what was expected
    // there. The numbers sit just outside their type: 1e39 is beyond a float, 256 is beyond the
    // one byte of Type, and 2023 has no 29 February.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"Maps": [)", "DataStorage: [json.exception.parse_error"},
        {"null", "DataStorage: expected an object"},
        {R"({"Maps": {}})", "DataStorage.Maps: expected an array"},
        {R"({"Maps": [{}, null]})", "DataStorage.Maps[1]: expected an object"},
        {R"({"Maps": [{"Name": 1}]})", "DataStorage.Maps[0].Name: expected a text"},
        {R"({"Maps": [{"IsActive": 1}]})", "DataStorage.Maps[0].IsActive: expected true or false"},
        {R"({"Maps": [{"SpawnPoints": [{"PositionX": 1e39}]}]})",
         "DataStorage.Maps[0].SpawnPoints[0].PositionX: expected a number"},
        {R"({"Perks": [{"Type": 256}]})", "DataStorage.Perks[0].Type: expected a whole number"},
        {R"({"Perks": [{"Id": 1.5}]})", "DataStorage.Perks[0].Id: expected a whole number"},
        {R"({"GlobalParameters": [{"DatetimeValue": "2023-02-29"}]})",
         "DataStorage.GlobalParameters[0].DatetimeValue: expected a date"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_THROW(StorageJson::Read(text), Base::FormatError) << text;
        // Only the beginning is compared, because the rest of a parse error is the JSON library's
        // own wording.
        EXPECT_EQ(ErrorOf([&] { StorageJson::Read(text); }).substr(0, error.size()), error);
    }
    // Two things are tolerated: an unknown property is skipped, and null in place of a list counts
    // as an empty list.
    EXPECT_EQ(StorageJson::Read(R"({"Unknown": [1], "Maps": null})").Maps.Count(), 0);
}

}  // namespace
}  // namespace Shared::Data
