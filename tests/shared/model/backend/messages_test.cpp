/*
 * Pins the bytes of the backend's requests and responses by comparing them with hex text, in which
 * commas only separate and "aa*16" repeats a byte. ExpectPost puts the session id and the path
 * before a request's body; ExpectReply checks a response both as a success and as an error. Most
 * numbers are written as a count of bytes and then the bytes, lowest first, so 2 is "01 02" and
 * 300 is "02 2c 01". Strings have their length in front, and an optional value has a byte 00 or 01
 * before it. Further tests cover input that has to be refused and the texts of operation errors.
 */
#include "shared/model/backend/operation_errors.h"
#include "shared/model/backend/requests.h"
#include "shared/model/backend/responses.h"
#include "tests/shared/model/samples.h"

namespace Shared::Data {
namespace {

using namespace Testing;
using namespace Testing::Samples;

// The session id comes from the request itself as 16 plain bytes, and the path follows with its
// length. Without a body argument the request must end right after its path.
void ExpectPost(const auto& request, const std::string& path, std::string_view body = "") {
    ExpectWire(request, fmt::format("{} {} {}", Hex(request.SessionId.Bytes), Hex(Encode(path)), body));
}

/// Checks a successful response, and that a failed one has none of that body.
void ExpectReply(auto response, const std::string& body) {
    // Two zero bytes open a successful response.
    ExpectWire(response, "00 00, " + body);
    // The body's fields are still set here, so the second check proves that an error suppresses
    // them. The response was taken by value, so the caller's object gets no error and can be used
    // again.
    response.SetError("x");
    ExpectWire(response, "04 01 78");
}

TEST(BackendRequestsTest, EachHasItsPathAndBody) {
    ExpectPost(GetAuthTokenRequest(), "Region/GetAuthToken");
    ExpectPost(GetLaunchParametersRequest(), "Region/GetLaunchParameters");
    ExpectPost(GetCurrentStorageVersionRequest(), "Region/GetStorageVersion");
    ExpectPost(GetStorageHttpRequest("v"), "Storage/GetStorage", "01 76");
    // This guid has its length in front (hex 10 is 16), while other messages write one as 16 bare
    // bytes. The providers have a count of one byte and keep the order they were added in, 9
    // before 2.
    ExpectPost(InitializationRequest(kGuid, "g", {{9, "a"}, {2, "b"}}, "v"), "LoadingScreen/Initialization",
               "01 10 aa*16, 01 67, 02, 01 09 01 61, 01 02 01 62, 01 76");
    // Empty strings and an empty provider list take one zero byte each, but the guid is written in
    // full even when it is zero.
    ExpectPost(InitializationRequest(), "LoadingScreen/Initialization", "01 10 00*16, 00, 00, 00");
    // The lower-case "main" is part of the expected bytes, unlike the "Main" of its neighbours.
    ExpectPost(GetPlayerRequest(), "main/GetPlayer");
    ExpectPost(GetServerTimeRequest(), "Main/GetServerTime");
    ExpectPost(GetAdRewardRequest(), "Main/GetAdReward");
    ExpectPost(BuyRequest(2, 3), "Main/Buy", "01 02, 01 03");
    ExpectPost(ChangeNameRequest("n"), "Main/ChangeName", "01 6e");
    ExpectPost(ClaimCharacterRequest(2), "Main/ClaimCharacter", "01 02");
    // 200 is a single plain byte here (hex c8), with no count before it.
    ExpectPost(MultiplyRewardRequest(200, kGuid), "Main/MultiplyReward", "c8, aa*16");
    ExpectPost(UpdateCharacterSkinRequest(2, 3), "Main/UpdateCharacterSkin", "01 02, 01 03");
    // The absent middle value takes one zero byte, and each present one has 01 before its number.
    ExpectPost(CustomizeProfileRequest(2, std::nullopt, 3), "Main/CustomizeProfile", "01 01 02, 00, 01 01 03");
    ExpectPost(CustomizeProfileRequest(), "Main/CustomizeProfile", "00, 00, 00");
    ExpectPost(OpenLootBoxRequest(2, 3), "Main/OpenLootBox", "01 02, 01 03");
    ExpectPost(MultiplyLootBoxResultRequest(kGuid), "Main/MultiplyLootBoxResult", "aa*16");
    ExpectPost(GetExternalAccountsRequest(2, "e"), "Main/GetExternalAccounts", "01 02, 01 65");
    ExpectPost(LinkExternalAccountRequest(2, "e"), "Main/LinkExternalAccount", "01 02, 01 65");
    ExpectPost(Make<GetPlayerGameDataRequest>([](auto& request) { request.BotPlayerId = 2; }),
               "Gameplay/GetPlayerGameData", "01 01 02");
    ExpectPost(GiveRewardRequest(), "Gameplay/GiveReward", "00, 00");
    ExpectPost(GetLeaderBoardRequest(), "LeaderBoard/Get");
    ExpectPost(GetHallOfFameRequest(), "LeaderBoard/GetHallOfFame");
    ExpectPost(GetMyRatingRequest(), "LeaderBoard/GetMyRating");
    // 300 is hex 12c and needs two bytes, which gives "02 2c 01" after the list's own count "01
    // 01".
    ExpectPost(Make<AcceptLeaderBoardRewardsRequest>([](auto& request) { request.Rewards = {300}; }),
               "LeaderBoard/AcceptRewards", "01 01, 02 2c 01");
    // An empty list is a count of zero, "01 00", not the single 00 of an absent value.
    ExpectPost(AcceptLeaderBoardRewardsRequest(), "LeaderBoard/AcceptRewards", "01 00");

    const GiveRewardRequest reward(5, "r", {{2, 3}}, kGuid);
    // The guid given last becomes the session id, so it shows up in front of the path and not in
    // the body.
    EXPECT_EQ(reward.SessionId, kGuid);
    ExpectPost(reward, "Gameplay/GiveReward", "01, 01 00, 01 05, 01 01 01 02 01 03, 01 72");
}

TEST(BackendRequestsTest, InitializationRefusesWhatItsLayoutCannotHold) {
    InitializationRequest request;
    // 255 is the most that a count of one byte can hold. The next provider has to make encoding
    // fail rather than wrap the count round to 0.
    for (int provider = 0; provider < 255; ++provider) request.ProviderIds.Add(provider, "");
    EXPECT_EQ(Decode<InitializationRequest>(Encode(request)).ProviderIds.size(), 255);
    request.ProviderIds.Add(255, "");
    EXPECT_THROW(Encode(request), Base::ArgumentOutOfRangeError);

    // The 17 zero bytes are an empty session id and an empty path. The guid then announces 15
    // bytes instead of 16.
    EXPECT_THROW(Decode<InitializationRequest>("00*17, 01 0f aa*15, 00, 00, 00"), Base::FormatError);
    // Provider 9 comes twice, each time with an empty string.
    EXPECT_THROW(Decode<InitializationRequest>("00*17, 01 10 aa*16, 00, 02 01 09 00 01 09 00, 00"),
                 Base::DuplicateKeyError);
}

TEST(BackendResponsesTest, ThoseWithAPlayerWriteTheRulesTwice) {
    // The three leading bytes are the rules, the mark that a player is present, and the rules
    // again as the start of the profile.
    ExpectReply(InitializationResponse(Profile(), kGuid), "01, 01, 01" + kProfileHex + "01 10 aa*16");
    // Without a player there is no profile and so no second copy of the rules.
    ExpectReply(InitializationResponse(), "01, 00, 01 10 00*16");

    BuyResponse bought;
    bought.Player = Profile();
    bought.SerializationRules = SerializationRules::LootBoxes;
    // emplace returns the new receipt, so this line both creates it and sets its first field.
    bought.Receipt.emplace().PayedForId = 5;
    bought.Receipt->ErrorCode = StoreOperationResultCode::NotEnoughCurrency;
    ExpectReply(bought, "08, 01, 08, 01 07" + kLootBoxesHex + "01, 01 00, 00, 01 05, 0e");

    // The two copies of the rules differ, 01 outside and 04 inside. The outer one ends up in the
    // response, while the inner one decides which parts of the profile are read.
    const auto disagreeing = Decode<GetPlayerResponse>("00 00, 01, 01, 04, 01 07" + kAvatarHex);
    EXPECT_EQ(disagreeing.SerializationRules, SerializationRules::All);
    EXPECT_EQ(disagreeing.Player.value().AvatarId, 4) << "the profile is read by the second byte";
}

TEST(BackendResponsesTest, WhatFollowsThePlayer) {
    // Without a player these responses have only two zero bytes, for the rules and the absent
    // player. The fold runs ExpectReply on each argument in turn.
    const auto expectNothing = [](auto... responses) { (ExpectReply(responses, "00 00"), ...); };
    expectNothing(GetPlayerResponse(), ClaimCharacterResponse(), MultiplyRewardResponse(), GetAdRewardResponse(),
                  UpdateCharacterSkinResponse(), CustomizeProfileResponse(), LinkExternalAccountResponse());
    ExpectReply(Make<ChangeNameResponse>([](auto& response) { response.Result = ChangeNameResult::TooLong; }),
                "00 00, 04");

    // Generic, because two response types have the same Result and differ only in how they write
    // it.
    const auto open = [](auto& response) {
        response.Result = LootBoxOpenResult({{GameItemType::Currency, 2, 3}}, kGuid, 4);
    };
    const std::string opened = "01 00, 01 01, 01 00 1a 01 01 02 01 03, aa*16, 01 04";
    // Here the result is optional and has a 01 before it; the multiplied one below is written
    // without such a byte.
    ExpectReply(Make<OpenLootBoxResponse>(open), "00 00, 01, " + opened);
    ExpectReply(Make<MultiplyLootBoxResultResponse>(open), "00 00, " + opened);
    ExpectReply(OpenLootBoxResponse(), "00 00, 00");
    ExpectWire(LootBoxOpenResult({}, kGuid, 4), "01 00, 01 00, aa*16, 01 04");
    // With no byte to say that the result is absent, encoding has to fail, where
    // OpenLootBoxResponse just writes 00.
    EXPECT_THROW(Encode(MultiplyLootBoxResultResponse()), Base::MissingValueError);
}

TEST(BackendResponsesTest, PlainOnes) {
    ExpectReply(Make<GetAuthTokenResponse>([](auto& response) { response.AuthToken = kGuid; }), "aa*16");
    ExpectReply(Make<GetStorageHttpResponse>([](auto& response) { response.SerializedAndCompressedStorage = {7, 8}; }),
                "01 02 07 08");
    ExpectReply(GetServerTimeResponse(kDate), kDateHex);
    ExpectReply(GiveRewardResponse(), "");
    // The arguments after the function go to the response's constructor. The task list follows the
    // profile: one entry, 5.
    ExpectReply(Make<GetPlayerGameDataResponse>([](auto& response) { response.GameTaskIdList = {5}; }, Profile()),
                "01, 01" + kProfileHex + "01 01 01 05");

    GetCurrentStorageVersionResponse versions;
    versions.CurrentDatabaseVersion = "d";
    versions.CurrentBackendVersion = "b";
    ExpectReply(versions, "01 64, 01 62");

    GetLaunchParametersResponse launch;
    launch.IsOnService = true;
    // An empty list is "01 00", while the empty prefix at the end is a single 00.
    ExpectReply(launch, "01, 00, 00, 01 00, 00");
    launch.IsTradeServiceActive = true;
    // The tests are written in the order given, 9 before 2, not sorted.
    launch.ActiveAbTests = {9, 2};
    launch.TradeServicePrefix = "t";
    ExpectReply(launch, "01, 00, 01, 01 02 01 09 01 02, 01 74");
}

TEST(BackendResponsesTest, Ratings) {
    ExpectReply(AcceptLeaderBoardRewardsResponse(), "");
    // The first number has a count of bytes, the second always takes eight bytes: 3 and seven
    // zeros.
    ExpectReply(GetMyRatingResponse(2, 3), "01 02, 03 00*7");

    ExpectReply(GetHallOfFameResponse(), "01 00");
    GetHallOfFameResponse hall;
    // Refers to the element inside the list, so the assignments below fill the response itself.
    // Adding another element could invalidate it.
    HallOfFameRecord& record = hall.Rewards.emplace_back();
    record.Place = 1;
    record.LeaderBoardId = 2;
    record.Nickname = "n";
    record.RewardId = 3;
    record.Scores = 4;
    ExpectReply(hall, "01 01, 01 00, 01 01, 01 02, 01 6e, 01 03, 01 04");

    GetLeaderBoardResponse board;
    // The world board is required: unset, it stops the encoding instead of being written as
    // absent.
    EXPECT_THROW(Encode(board), Base::MissingValueError);
    LeaderBoardEntry& entry = board.WorldLeaderBoard.emplace().TopEntries.emplace_back();
    entry.PlayerId = "p";
    entry.Nickname = "n";
    entry.Score = 5;
    board.WorldLeaderBoard->PlayerPosition = 6;
    // After the one entry, whose score takes eight bytes, come an empty list and the player's
    // position 6.
    ExpectReply(board, "01 00, 01 01 01 00 01 70 01 6e 05 00*7, 01 00, 01 06");

    GivenLeaderBoardReward reward;
    reward.AcceptPendingId = 3;
    reward.RewardId = 4;
    reward.RewardType = LeaderBoardRewardType::Final;
    reward.Place = 5;
    reward.LeagueId = 6;
    reward.LeaderBoardId = 7;
    ExpectWire(reward, "01 00, 01 03, 01 04, 02, 01 05, 01 06, 01 07");
}

TEST(BackendResponsesTest, ExternalAccountsAndPrices) {
    ShortPlayer player;
    player.GuestId = "g";
    player.NickName = "n";
    player.Level = 9;
    player.ThreatLevel = 4;
    player.Currency1 = 1;
    player.Currency2 = 2;
    player.Currency3 = 3;
    // The level is one plain byte, and ThreatLevel comes last, after the three currencies,
    // although it is set before them above.
    const std::string playerHex = " 01 00, 01 67, 01 6e, 09, 01 01, 01 02, 01 03, 01 04 ";
    // The date of last activity was never set, and that shows as eight zero bytes.
    ExpectReply(GetExternalAccountsResponse(player), "01" + playerHex + "00*8");

    ExternalAccount account(2, "p", "e");
    ExpectWire(account, "01 00, 01 02, 01 70, 01 65, 00");
    // The account gets its own copy of the player, and only that copy is given a date.
    account.Player.emplace(player).LastActivityOn = kDate;
    ExpectWire(account, "01 00, 01 02, 01 70, 01 65, 01" + playerHex + kDateHex);

    // 1.5 as a 32-bit float is hex 3fc00000, written lowest byte first.
    ExpectWire(PriceInfo(2, 1.5f), "01 00, 01 02, 00 00 c0 3f");
}

TEST(OperationErrorsTest, GiveThePlayerATextOrElseTheirMessage) {
    // A code with a text of its own wins over the message passed in.
    EXPECT_EQ(StoreException(StoreOperationResultCode::NotEnoughGold, "x").GetString(), "Not enough gold");
    // With neither a text nor a message the name of the code is shown, and a value that has no
    // name, such as 7, is shown as its number.
    EXPECT_EQ(StoreException(StoreOperationResultCode::NotEnoughShards).GetString(), "NotEnoughShards");
    EXPECT_EQ(StoreException(static_cast<StoreOperationResultCode>(7)).GetString(), "7");
    EXPECT_EQ(ProgressException(ProgressExceptionCode::PlayerNameIsNotUnique).GetString(),
              "Player name is not unique!");
    // This code has no text of its own, so the message is used.
    EXPECT_EQ(ProgressException(ProgressExceptionCode::GeneralException, "x").GetString(), "x");
}

}  // namespace
}  // namespace Shared::Data
