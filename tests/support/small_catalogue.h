/*
 * Holds a small game catalogue as JSON text, together with names for the ids and indexes that
 * tests refer to. Load parses the text into a storage of its own for each caller. The constants
 * repeat what follows from the order and ids of the rows, so the two have to be changed together.
 */
#pragma once

#include "shared/model/json/model_json.h"

/// Static data with one of everything that a room can meet, faulty rows included.
namespace Testing::SmallCatalogue {

// Modes. Only the online one is open to others and gives health for levels.
inline constexpr int kOnline = 1;
// Its row in GameParameters has nothing but an id, so both flags of the online mode are absent.
inline constexpr int kSingle = 2;

// Character kinds.
inline constexpr int kRamKind = 1;
// These are ids in Characters, not values of its Type column, which run the other way round: the
// row with id 2 has type 1.
inline constexpr int kSheepKind = 2;

// The indexes of the animals in a new room.
inline constexpr int kSheep = 0;
// Indexes follow the rows of CharactersOnMap from 0. Row 2 puts this one at 20, 20, away from the
// first sheep at 10, 10.
inline constexpr int kFarSheep = 1;
// Row 3, at 11, 11 and so close to the first sheep. Its character, id 7, has no respawn time,
// unlike the sheep's.
inline constexpr int kQueen = 2;

// The indexes of the objects in a new room. Each lies on the loot point of the next higher id.
inline constexpr int kHeart = 0;
// Lies on point 2 at 10, 11, one unit from the first sheep.
inline constexpr int kBomb = 1;
// Point 3 is the one with an item of type 24 instead of 25, and it has no respawn delay.
inline constexpr int kChest = 2;
inline constexpr int kHealthRecovery = 3;
// Point 5 refers to pick-up 4, which has the heart's type but no Value1.
inline constexpr int kHeartWithoutValue = 4;
// Point 6 refers to item 99, which has no row in PickUps.
inline constexpr int kUnknownPickUp = 5;

// Chance is kept out of the loot: each point is filled at 100 or 0 percent and has a single
// candidate. Point 7 is the empty one and point 8 is for the raft, so neither has an index above.
// Among the faulty rows, perk 5 and booster 4 lack their value, and perk 6 and booster 5 have the
// type 99. MaxPlayers is 4 but there are three spawn points, so a full room has more players than
// points. Inserting a row in the middle of CharactersOnMap or LootSpawnPoints would shift the
// indexes.
inline constexpr std::string_view kJson = R"({
"GlobalParameters": [
    {"Id": 1, "Name": "LobbyCountdown", "IntValue": 0},
    {"Id": 2, "Name": "MaxPlayers", "IntValue": 4},
    {"Id": 3, "Name": "PercentPerSkeleton", "IntValue": 25},
    {"Id": 4, "Name": "HealthPerLevel", "IntValue": 2},
    {"Id": 5, "Name": "ExperiencePerKill", "IntValue": 60},
    {"Id": 6, "Name": "ExperiencePerPickup", "IntValue": 2},
    {"Id": 7, "Name": "ExperiencePerLootBox", "IntValue": 4},
    {"Id": 8, "Name": "KillLootBoxId", "IntValue": 1}],
"GameParameters": [{"Id": 1, "AddOtherPlayers": true, "ToRestoreHealthOnLevel": true}, {"Id": 2}],
"Maps": [{"Id": 9}],
"SpawnPoints": [
    {"Id": 1, "MapId": 9, "PositionX": -10, "RotationYEuler": 180},
    {"Id": 2, "MapId": 9, "PositionX": -20, "RotationYEuler": 180},
    {"Id": 3, "MapId": 9, "PositionX": -30, "RotationYEuler": 180}],
"Characters": [
    {"Id": 1, "Type": 2, "Health": 3, "Damage": 10, "FuckedTimeMs": 3000, "IsTiredRestoreTimeMs": 4000,
     "ExperienceForFuck": 5},
    {"Id": 2, "Type": 1, "Health": 1, "Damage": 1, "FuckedTimeMs": 2000, "IsTiredRestoreTimeMs": 2000,
     "ExperienceForFuck": 7, "RespawnTimeMs": 5000},
    {"Id": 7, "Type": 7, "Health": 1, "Damage": 1, "FuckedTimeMs": 2000}],
"CharactersOnMap": [
    {"Id": 1, "CharacterId": 2, "PositionX": 10, "PositionZ": 10},
    {"Id": 2, "CharacterId": 2, "PositionX": 20, "PositionZ": 20},
    {"Id": 3, "CharacterId": 7, "PositionX": 11, "PositionZ": 11}],
"CharacterLevels": [
    {"Id": 1, "Level": 1, "Experience": 0},
    {"Id": 2, "Level": 2, "Experience": 100},
    {"Id": 3, "Level": 3, "Experience": 250}],
"PickUps": [
    {"Id": 1, "Type": 2, "Value1": 2},
    {"Id": 2, "Type": 5, "Value1": 1, "Value2": 3, "Value3": 2000},
    {"Id": 3, "Type": 1, "Value1": 2},
    {"Id": 4, "Type": 2}],
"LootSpawnPoints": [
    {"Id": 1, "MapId": 9, "FilledPercent": 100, "RespawnDelayMs": 6000, "PositionX": 5},
    {"Id": 2, "MapId": 9, "FilledPercent": 100, "RespawnDelayMs": 6000, "PositionX": 10, "PositionZ": 11},
    {"Id": 3, "MapId": 9, "FilledPercent": 100},
    {"Id": 4, "MapId": 9, "FilledPercent": 100, "RespawnDelayMs": 6000},
    {"Id": 5, "MapId": 9, "FilledPercent": 100, "RespawnDelayMs": 6000},
    {"Id": 6, "MapId": 9, "FilledPercent": 100, "RespawnDelayMs": 6000},
    {"Id": 7, "MapId": 9, "FilledPercent": 0, "RespawnDelayMs": 6000},
    {"Id": 8, "MapId": 9, "FilledPercent": 100, "RespawnDelayMs": 5000, "DespawnDelayMs": 30000, "PositionX": 8,
     "IsRaftSpawnPoint": true}],
"LootSpawnParameters": [
    {"Id": 1, "LootSpawnPointId": 1, "ItemType": 25, "ItemId": 1, "SpawnWeight": 1},
    {"Id": 2, "LootSpawnPointId": 2, "ItemType": 25, "ItemId": 2, "SpawnWeight": 1},
    {"Id": 3, "LootSpawnPointId": 3, "ItemType": 24, "ItemId": 1, "SpawnWeight": 1},
    {"Id": 4, "LootSpawnPointId": 4, "ItemType": 25, "ItemId": 3, "SpawnWeight": 1},
    {"Id": 5, "LootSpawnPointId": 5, "ItemType": 25, "ItemId": 4, "SpawnWeight": 1},
    {"Id": 6, "LootSpawnPointId": 6, "ItemType": 25, "ItemId": 99, "SpawnWeight": 1},
    {"Id": 7, "LootSpawnPointId": 7, "ItemType": 25, "ItemId": 1, "SpawnWeight": 1},
    {"Id": 8, "LootSpawnPointId": 8, "ItemType": 25, "ItemId": 1, "SpawnWeight": 1}],
"Perks": [
    {"Id": 1, "Type": 1, "Value1": 2.9},
    {"Id": 2, "Type": 2, "Value1": 2.9},
    {"Id": 3, "Type": 3, "Value1": 1},
    {"Id": 4, "Type": 4},
    {"Id": 5, "Type": 1},
    {"Id": 6, "Type": 99}],
"Boosters": [
    {"Id": 1, "Type": 1, "Value1": 2},
    {"Id": 2, "Type": 2, "Value1": 3},
    {"Id": 3, "Type": 3},
    {"Id": 4, "Type": 1},
    {"Id": 5, "Type": 99}],
"BotConfigs": [{"Id": 1, "CharacterId": 1}]})";

// The text is parsed anew on each call, so changes to one storage don't reach another. Relations
// between rows are filled in after reading, once all tables are there.
inline Shared::Data::DataStorage Load() {
    Shared::Data::DataStorage storage = Shared::Data::StorageJson::Read(kJson);
    storage.FillRelatedEntities();
    return storage;
}

}  // namespace Testing::SmallCatalogue
