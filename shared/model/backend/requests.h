/*
 * Defines the messages that ask the backend for an operation. Each request passes itself and its
 * endpoint to Velmor::HttpRequest, so the type alone settles the path, and two operations with
 * equal data still need two types. Fields names the members that travel, in their order on the
 * wire; as self is a deduced reference, one list serves a const object being written and a mutable
 * one being read. Reordering, adding or removing a field therefore changes the format for both
 * sides at once, and a peer built with the old list misreads the message. Requests that carry no
 * data of their own have no list.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/messages/http_message.h"
#include "shared/model/backend/endpoints.h"
#include "shared/model/serialization/serialization_extensions.h"

namespace Shared::Data {

// Signing in, and the static data.

struct GetAuthTokenRequest final : Velmor::HttpRequest<GetAuthTokenRequest, MetaBackEndEndpoints::GetAuthToken> {};

// Exchanges an auth token for a session: the answer is InitializationResponse, with the session id
// and the whole profile.
struct InitializationRequest final : Velmor::HttpRequest<InitializationRequest, MetaBackEndEndpoints::Initialization> {
    using ProviderIdMap = Base::OrderedMap<int, std::string>;

    Base::Guid AuthToken;
    std::string GuestId;
    /// The player's id at each login provider. More than 255 fail the write.
    ProviderIdMap ProviderIds;
    std::string ClientVersion;

    // Declaring the constructor below takes away the implicit default one, so it is asked for
    // here; an empty object is what a reader can fill. The same holds for the other requests with
    // a constructor.
    InitializationRequest() = default;
    // The strings and the map are taken by value and moved into place, so a caller that passes
    // temporaries pays for no copy.
    InitializationRequest(Base::Guid authToken, std::string guestId, ProviderIdMap providerIds,
                          std::string clientVersion)
        : AuthToken(authToken),
          GuestId(std::move(guestId)),
          ProviderIds(std::move(providerIds)),
          ClientVersion(std::move(clientVersion)) {}

    static void Fields(auto& self, auto& field) {
        using namespace SerializationExtensions;
        // With pairs the function that writes a field with the one that reads it. Both halves have
        // to agree on the format, so change them together. The token goes as raw bytes here, while
        // MultiplyLootBoxResultRequest passes its Guid to field directly.
        field(With<&WriteGuidAsBytes, &ReadGuidFromBytes>(self.AuthToken), self.GuestId,
              With<&WriteProviderIds, &ReadProviderIds>(self.ProviderIds), self.ClientVersion);
    }

private:
    // Writes a count of one byte, then each provider number followed by its id. Throws
    // Base::ArgumentOutOfRangeError before writing anything of the map if the count doesn't fit.
    static void WriteProviderIds(Velmor::ITypeWriter& writer, const ProviderIdMap& providerIds);
    // Takes the count first and then that many pairs; a count of 0 gives an empty map.
    static ProviderIdMap ReadProviderIds(Velmor::ITypeReader& reader);
};

struct GetLaunchParametersRequest final
    : Velmor::HttpRequest<GetLaunchParametersRequest, MetaBackEndEndpoints::GetLaunchParameters> {};

struct GetServerTimeRequest final : Velmor::HttpRequest<GetServerTimeRequest, MetaBackEndEndpoints::GetServerTime> {};

struct GetCurrentStorageVersionRequest final
    : Velmor::HttpRequest<GetCurrentStorageVersionRequest, MetaBackEndEndpoints::GetStorageVersion> {};

struct GetStorageHttpRequest final : Velmor::HttpRequest<GetStorageHttpRequest, MetaBackEndEndpoints::GetStorage> {
    // A single string, although GetCurrentStorageVersionResponse reports two versions, one of the
    // database and one of the backend.
    std::string StorageVersion;

    GetStorageHttpRequest() = default;
    explicit GetStorageHttpRequest(std::string storageVersion) : StorageVersion(std::move(storageVersion)) {}

    static void Fields(auto& self, auto& field) { field(self.StorageVersion); }
};

// The profile.

struct GetPlayerRequest final : Velmor::HttpRequest<GetPlayerRequest, MetaBackEndEndpoints::GetPlayer> {};

struct ChangeNameRequest final : Velmor::HttpRequest<ChangeNameRequest, MetaBackEndEndpoints::ChangeName> {
    std::string NewName;

    ChangeNameRequest() = default;
    explicit ChangeNameRequest(std::string newName) : NewName(std::move(newName)) {}

    static void Fields(auto& self, auto& field) { field(self.NewName); }
};

// Each id can be absent, which is a different message from the id 0. The constructor takes three
// arguments of one type, so a swapped avatar and badge would compile: the order is avatar, badge,
// background.
struct CustomizeProfileRequest final
    : Velmor::HttpRequest<CustomizeProfileRequest, MetaBackEndEndpoints::CustomizeProfile> {
    std::optional<int> AvatarId;
    std::optional<int> BadgeId;
    std::optional<int> BackgroundId;

    CustomizeProfileRequest() = default;
    CustomizeProfileRequest(std::optional<int> avatarId, std::optional<int> badgeId, std::optional<int> backgroundId)
        : AvatarId(avatarId), BadgeId(badgeId), BackgroundId(backgroundId) {}

    static void Fields(auto& self, auto& field) { field(self.AvatarId, self.BadgeId, self.BackgroundId); }
};

struct UpdateCharacterSkinRequest final
    : Velmor::HttpRequest<UpdateCharacterSkinRequest, MetaBackEndEndpoints::UpdateCharacterSkin> {
    int PlayerPresetId = 0;
    int PlayerSkinId = 0;

    UpdateCharacterSkinRequest() = default;
    // Both arguments are plain ints, so the compiler can't catch them in the wrong order: the
    // preset comes first, then the skin.
    UpdateCharacterSkinRequest(int playerPresetId, int playerSkinId)
        : PlayerPresetId(playerPresetId), PlayerSkinId(playerSkinId) {}

    static void Fields(auto& self, auto& field) { field(self.PlayerPresetId, self.PlayerSkinId); }
};

// Has the same fields as LinkExternalAccountRequest but another answer: a short player that may be
// absent, not the changed profile.
struct GetExternalAccountsRequest final
    : Velmor::HttpRequest<GetExternalAccountsRequest, MetaBackEndEndpoints::GetExternalAccounts> {
    int ProviderId = 0;
    std::string ExternalId;

    GetExternalAccountsRequest() = default;
    GetExternalAccountsRequest(int providerId, std::string externalId)
        : ProviderId(providerId), ExternalId(std::move(externalId)) {}

    static void Fields(auto& self, auto& field) { field(self.ProviderId, self.ExternalId); }
};

// Answered with a ResponseWithPlayer, so the caller gets the changed groups of the profile along
// with the result.
struct LinkExternalAccountRequest final
    : Velmor::HttpRequest<LinkExternalAccountRequest, MetaBackEndEndpoints::LinkExternalAccount> {
    int ProviderId = 0;
    std::string ExternalId;

    LinkExternalAccountRequest() = default;
    LinkExternalAccountRequest(int providerId, std::string externalId)
        : ProviderId(providerId), ExternalId(std::move(externalId)) {}

    static void Fields(auto& self, auto& field) { field(self.ProviderId, self.ExternalId); }
};

// The shop and loot boxes.

struct BuyRequest final : Velmor::HttpRequest<BuyRequest, MetaBackEndEndpoints::Buy> {
    // Both fields start at 0, so a default-made request asks for none of item 0 until they are
    // set.
    int ShopItemId = 0;
    int Quantity = 0;

    BuyRequest() = default;
    BuyRequest(int shopItemId, int quantity) : ShopItemId(shopItemId), Quantity(quantity) {}

    static void Fields(auto& self, auto& field) { field(self.ShopItemId, self.Quantity); }
};

struct ClaimCharacterRequest final : Velmor::HttpRequest<ClaimCharacterRequest, MetaBackEndEndpoints::ClaimCharacter> {
    int CharacterId = 0;

    ClaimCharacterRequest() = default;
    // Explicit, so that a bare number is not turned into a request by accident.
    explicit ClaimCharacterRequest(int characterId) : CharacterId(characterId) {}

    static void Fields(auto& self, auto& field) { field(self.CharacterId); }
};

struct GetAdRewardRequest final : Velmor::HttpRequest<GetAdRewardRequest, MetaBackEndEndpoints::GetAdReward> {};

struct OpenLootBoxRequest final : Velmor::HttpRequest<OpenLootBoxRequest, MetaBackEndEndpoints::OpenLootBox> {
    int LootBoxId = 0;
    int Quantity = 0;

    OpenLootBoxRequest() = default;
    OpenLootBoxRequest(int lootBoxId, int quantity) : LootBoxId(lootBoxId), Quantity(quantity) {}

    static void Fields(auto& self, auto& field) { field(self.LootBoxId, self.Quantity); }
};

struct MultiplyLootBoxResultRequest final
    : Velmor::HttpRequest<MultiplyLootBoxResultRequest, MetaBackEndEndpoints::MultiplyLootBoxResult> {
    // Stands in for the box id and quantity of OpenLootBoxRequest: the request itself doesn't say
    // which result it means.
    Base::Guid MultiplyToken;

    MultiplyLootBoxResultRequest() = default;
    explicit MultiplyLootBoxResultRequest(Base::Guid multiplyToken) : MultiplyToken(multiplyToken) {}

    static void Fields(auto& self, auto& field) { field(self.MultiplyToken); }
};

// Battles.

struct GetPlayerGameDataRequest final
    : Velmor::HttpRequest<GetPlayerGameDataRequest, MetaBackEndEndpoints::GetPlayerGameData> {
    /// Absent when a player asks for its own data.
    std::optional<int> BotPlayerId;

    // The field is listed whether or not it is set, so that the reader can tell a player's own
    // request from one for a bot.
    static void Fields(auto& self, auto& field) { field(self.BotPlayerId); }
};

/// What a player earned in a battle.
struct RewardData final : Velmor::Entity<RewardData> {
    int RewardValue = 0;
    Base::OrderedMap<int, int> LootBoxes;

    static void Fields(auto& self, auto& field) {
        using namespace SerializationExtensions;
        // The map goes through a named pair of functions. The writer is a template and takes its
        // key and value types here, while the reader is fixed to int and int, so another map type
        // needs another reader.
        field(self.RewardValue, With<&WriteDictionary<int, int>, &ReadIntIntDictionary>(self.LootBoxes));
    }
};

/// Sent by a game server, in the session of the player to reward.
struct GiveRewardRequest final : Velmor::HttpRequest<GiveRewardRequest, MetaBackEndEndpoints::GiveReward> {
    // Empty after the default constructor; the other constructor always fills it, even when the
    // reward is 0 and there are no boxes.
    std::optional<RewardData> Rewards;
    std::string RoomId;

    GiveRewardRequest() = default;
    // The session id goes to the inherited SessionId and not to a field of this request.
    GiveRewardRequest(int rewardValue, std::string roomId, Base::OrderedMap<int, int> lootBoxes, Base::Guid sessionId);

    // SessionId is missing from this list because it belongs to the base and not to the body
    // described here.
    static void Fields(auto& self, auto& field) { field(self.Rewards, self.RoomId); }
};

struct MultiplyRewardRequest final : Velmor::HttpRequest<MultiplyRewardRequest, MetaBackEndEndpoints::MultiplyReward> {
    // One byte, so the range is 0 to 255; an int of 256 passed to the constructor would arrive as
    // 0.
    std::uint8_t Multiplier = 0;
    // A Guid here, while GiveRewardRequest holds its RoomId as a string, so the two can't be
    // assigned to each other directly.
    Base::Guid RoomId;

    MultiplyRewardRequest() = default;
    MultiplyRewardRequest(std::uint8_t multiplier, Base::Guid roomId) : Multiplier(multiplier), RoomId(roomId) {}

    static void Fields(auto& self, auto& field) { field(self.Multiplier, self.RoomId); }
};

// Ratings.

struct GetLeaderBoardRequest final : Velmor::HttpRequest<GetLeaderBoardRequest, MetaBackEndEndpoints::GetLeaderBoard> {
};

struct GetMyRatingRequest final : Velmor::HttpRequest<GetMyRatingRequest, MetaBackEndEndpoints::GetMyRating> {};

struct GetHallOfFameRequest final : Velmor::HttpRequest<GetHallOfFameRequest, MetaBackEndEndpoints::GetHallOfFame> {};

struct AcceptLeaderBoardRewardsRequest final
    : Velmor::HttpRequest<AcceptLeaderBoardRewardsRequest, MetaBackEndEndpoints::AcceptLeaderBoardRewards> {
    // Starts empty and has no constructor to fill it, so the caller sets it after making the
    // request.
    std::vector<int> Rewards;

    static void Fields(auto& self, auto& field) { field(self.Rewards); }
};

}  // namespace Shared::Data
