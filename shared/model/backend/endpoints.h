/*
 * Holds the paths of the backend's operations, under names that request types such as BuyRequest
 * pass to Velmor::HttpRequest as a template argument. A path has the form area/operation, with no
 * slash at the front. Being inline, each array is one object with one address in the whole
 * program, so a type made from that address is the same type in every source file. The text is the
 * contract with the backend: renaming a constant stays inside the program, while changing its
 * text, even in case, asks for another path.
 */
#pragma once

namespace Shared::Data::MetaBackEndEndpoints {

inline constexpr char ValidateSessionId[] = "Region/ValidateSessionId";
inline constexpr char GetAuthToken[] = "Region/GetAuthToken";
inline constexpr char GetLaunchParameters[] = "Region/GetLaunchParameters";
// GetCurrentStorageVersionRequest uses this path; the word Current stands in the type's name only.
inline constexpr char GetStorageVersion[] = "Region/GetStorageVersion";

// The request carries the auth token and the provider ids; the response brings the whole profile
// and a session id.
inline constexpr char Initialization[] = "LoadingScreen/Initialization";

// The area doesn't tell what kind of operation follows: this group mixes purchases, profile
// changes and plain queries such as GetServerTime.
inline constexpr char Buy[] = "Main/Buy";
inline constexpr char PlaceEquipmentToSlot[] = "Main/PlaceEquipmentToSlot";
inline constexpr char RemoveEquipmentFromSlot[] = "Main/RemoveEquipmentFromSlot";
inline constexpr char UpdateEquipmentSkin[] = "Main/UpdateEquipmentSkin";
inline constexpr char UpdateEquipmentTrinket[] = "Main/UpdateEquipmentTrinket";
inline constexpr char UpdateCharacterSkin[] = "Main/UpdateCharacterSkin";
inline constexpr char UpdateDefaultCharacterSkin[] = "Main/UpdateDefaultCharacterSkin";
inline constexpr char UpdateDefaultEquipmentSkin[] = "Main/UpdateDefaultEquipmentSkin";
inline constexpr char StartResetEquipmentRankTimer[] = "Main/StartResetEquipmentRankTimer";
inline constexpr char SkipResetEquipmentRank[] = "Main/SkipResetEquipmentRank";
inline constexpr char UpgradeEquipmentPerk[] = "Main/UpgradeEquipmentPerk";
inline constexpr char BuyEquipmentPerk[] = "Main/BuyEquipmentPerk";
inline constexpr char PlaceCharacterToPreset[] = "Main/PlaceCharacterToPreset";
inline constexpr char UpdateDefaultEquipmentTrinket[] = "Main/UpdateDefaultEquipmentTrinket";
inline constexpr char ClaimCollectionReward[] = "Main/ClaimCollectionReward";
inline constexpr char GetBattlePassLevel[] = "Main/GetBattlePassLevel";
inline constexpr char GetGachaProfile[] = "Main/GetGachaProfile";
inline constexpr char BuyLootBox[] = "Main/BuyLootBox";
inline constexpr char OpenLootBox[] = "Main/OpenLootBox";
// Its request carries a token, where the one for OpenLootBox carries a box id and a quantity.
inline constexpr char MultiplyLootBoxResult[] = "Main/MultiplyLootBoxResult";
inline constexpr char Sell[] = "Main/Sell";
inline constexpr char GetPurchasedItems[] = "Main/GetPurchasedItems";
inline constexpr char GetTasksProfile[] = "Main/GetTasksProfile";
inline constexpr char GetTaskReward[] = "Main/GetTaskReward";
inline constexpr char RedeemCoupon[] = "Main/RedeemCoupon";
inline constexpr char ChangeName[] = "Main/ChangeName";
inline constexpr char GetServerTime[] = "Main/GetServerTime";
inline constexpr char SwitchPerk[] = "Main/SwitchPerk";
inline constexpr char CustomizeProfile[] = "Main/CustomizeProfile";
inline constexpr char GatherSupplies[] = "Main/GatherSupplies";
inline constexpr char SellAllDuplicateCards[] = "Main/SellAllDuplicateCards";
inline constexpr char SetSandBoxPoints[] = "Main/SetSandBoxPoints";
inline constexpr char SetAbTestsMask[] = "Main/SetAbTestsMask";
inline constexpr char ClaimTaskTrackItemReward[] = "Main/ClaimTaskTrackItemReward";
// Its request names a room and a multiplier, not a token as for MultiplyLootBoxResult.
inline constexpr char MultiplyReward[] = "Main/MultiplyReward";
inline constexpr char ClaimCharacter[] = "Main/ClaimCharacter";
inline constexpr char LinkExternalAccount[] = "Main/LinkExternalAccount";
inline constexpr char GetExternalAccounts[] = "Main/GetExternalAccounts";
// The constant's name and the path differ here: the path ends in Test.
inline constexpr char TestRequest[] = "Main/Test";
inline constexpr char GetAdReward[] = "Main/GetAdReward";
inline constexpr char ClaimDailyReward[] = "Main/ClaimDailyReward";
inline constexpr char ClaimSimpleReward[] = "Main/ClaimSimpleReward";
inline constexpr char PayDebt[] = "Main/PayDebt";

// The response to this one carries the storage as a single block of bytes.
inline constexpr char GetStorage[] = "Storage/GetStorage";
inline constexpr char GetNotCompressedStorage[] = "Storage/GetNotCompressedStorage";

// GetPlayerGameDataRequest uses this path for a bot's data too, with the bot's id in BotPlayerId.
inline constexpr char GetPlayerGameData[] = "Gameplay/GetPlayerGameData";
inline constexpr char GetBotGameData[] = "Gameplay/GetBotGameData";
inline constexpr char SendBattleStats[] = "Gameplay/SendBattleStats";
inline constexpr char GiveReward[] = "Gameplay/GiveReward";

// The lower case is what the backend serves.
inline constexpr char GetPlayer[] = "main/GetPlayer";

// The word Backend is in the constant's name only, not in the path.
inline constexpr char ChatBotMessageBackend[] = "Tools/ChatBotMessage";

inline constexpr char CreateTrade[] = "Trade/CreateTrade";
inline constexpr char GetTrades[] = "Trade/GetTrades";
inline constexpr char GetTrade[] = "Trade/GetTrade";
inline constexpr char CancelTrade[] = "Trade/CancelTrade";
inline constexpr char ConfirmTrade[] = "Trade/ConfirmTrade";
inline constexpr char CompleteTrade[] = "Trade/CompleteTrade";

// The area already names the leader board, so some paths in this group are shorter than their
// constants.
inline constexpr char GetLeaderBoard[] = "LeaderBoard/Get";
inline constexpr char AcceptLeaderBoardRewards[] = "LeaderBoard/AcceptRewards";
inline constexpr char GetHallOfFame[] = "LeaderBoard/GetHallOfFame";
inline constexpr char GetMyRating[] = "LeaderBoard/GetMyRating";

}  // namespace Shared::Data::MetaBackEndEndpoints
