/*
 * Numbers the room's messages from 1 to 48, with no gaps or repeats. The message structs take
 * these constants as template arguments, and `MessageFactory` uses them as keys to find the class
 * for an incoming byte. Sender and receiver must hold the same numbers, so changing one makes
 * peers decode the wrong class.
 */
#pragma once

#include <cstdint>

/// The first byte of a room message, which travels inside the framework's bundle. A response's code follows its
/// request's.
namespace Shared::Data::BundleOperationCode {

inline constexpr std::uint8_t PlayerIsReadyToSpawn = 1;
inline constexpr std::uint8_t RoomDataEvent = 2;
inline constexpr std::uint8_t TransformSync = 3;
inline constexpr std::uint8_t SpawnedEvent = 4;
inline constexpr std::uint8_t UpdateCharacters = 5;
inline constexpr std::uint8_t ClientUpdateCharacters = 6;
inline constexpr std::uint8_t OnCharacterKilledEvent = 7;
inline constexpr std::uint8_t SpawnBotOrder = 8;
inline constexpr std::uint8_t TakeControlOverBotOrder = 9;
// From here on requests and responses come in pairs, 10 with 11, 12 with 13. Oddness doesn't tell
// them apart, since `TakeSceneObjectRequest` is 37.
inline constexpr std::uint8_t GetAllPlayersRequest = 10;
inline constexpr std::uint8_t GetAllPlayersResponse = 11;
inline constexpr std::uint8_t GetAllLiveCharactersRequest = 12;
inline constexpr std::uint8_t GetAllLiveCharactersResponse = 13;
inline constexpr std::uint8_t GetAllDeadCharactersRequest = 14;
inline constexpr std::uint8_t GetAllDeadCharactersResponse = 15;
inline constexpr std::uint8_t GetAllSceneObjectsRequest = 16;
inline constexpr std::uint8_t GetAllSceneObjectsResponse = 17;
inline constexpr std::uint8_t PingRequest = 18;
inline constexpr std::uint8_t PingResponse = 19;
// The struct that carries this code is `GetGameServerTimeRequest`; names differ in places, and
// only the template argument ties them.
inline constexpr std::uint8_t GetServerTimeRequest = 20;
inline constexpr std::uint8_t GetServerTimeResponse = 21;
inline constexpr std::uint8_t UpdateSceneObjects = 22;
inline constexpr std::uint8_t UpdateDeadCharacters = 23;
inline constexpr std::uint8_t UpdatePlayers = 24;
inline constexpr std::uint8_t CountDownTimer = 25;
inline constexpr std::uint8_t GetGameModeDataRequest = 26;
inline constexpr std::uint8_t GetGameModeDataResponse = 27;
inline constexpr std::uint8_t GetTransformsRequest = 28;
inline constexpr std::uint8_t GetTransformsResponse = 29;
inline constexpr std::uint8_t GetCharacterRequest = 30;
inline constexpr std::uint8_t GetCharacterResponse = 31;
inline constexpr std::uint8_t HeatBeatEvent = 32;
inline constexpr std::uint8_t GameTimer = 33;
inline constexpr std::uint8_t GetPlayerDataRequest = 34;
inline constexpr std::uint8_t GetPlayerDataResponse = 35;
// Shares its name with the struct `Shared::Data::AttackEvent`; the nested namespace keeps the two
// apart.
inline constexpr std::uint8_t AttackEvent = 36;
inline constexpr std::uint8_t TakeSceneObjectRequest = 37;
inline constexpr std::uint8_t TakeSceneObjectResponse = 38;
inline constexpr std::uint8_t RaftSpawnCountdown = 39;
inline constexpr std::uint8_t ClaimPerkRequest = 40;
inline constexpr std::uint8_t ClaimPerkResponse = 41;
inline constexpr std::uint8_t ItemPickedUpEvent = 42;
inline constexpr std::uint8_t EscapedEvent = 43;
inline constexpr std::uint8_t MobSpawnedEvent = 44;
inline constexpr std::uint8_t TimersEvent = 45;
inline constexpr std::uint8_t EndAttackEvent = 46;
inline constexpr std::uint8_t NpcAttackEvent = 47;
// The highest code in use. A new message needs a number not taken above and its class in
// `CreateMessageMap1`, or the lookup raises an error when it arrives.
inline constexpr std::uint8_t AddExperienceEvent = 48;

}  // namespace Shared::Data::BundleOperationCode
