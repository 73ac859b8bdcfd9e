/*
 * Defines the backend's answers, in two families. Plain ones derive from Velmor::HttpResponse and
 * are described by their field list alone. Those that derive from PlayerResponse begin with the
 * rules and the player, written by ResponseWithPlayer, and then go on with their own fields. As in
 * the requests, the order in Fields is the order on the wire, for writing and reading alike.
 * GetPlayerGameDataResponse stands outside both families and writes its body by hand.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/messages/http_message.h"
#include "shared/model/catalogue/loot_boxes.h"
#include "shared/model/catalogue/rating.h"
#include "shared/model/catalogue/shop.h"
#include "shared/model/profile/external_account.h"
#include "shared/model/profile/name_helpers.h"
#include "shared/model/profile/player.h"
#include "shared/model/serialization/serialization_extensions.h"

namespace Shared::Data {

/// A response that begins with the groups of the profile that the operation changed.
class ResponseWithPlayer : public Velmor::HttpResponseBase {
public:
    // The type is written as Data::Player because the member of the same name hides it within the
    // class.
    std::optional<Data::Player> Player;
    // Goes to WritePlayer together with the player, so code that fills Player has to set this too;
    // it stays None otherwise.
    Data::SerializationRules SerializationRules = Data::SerializationRules::None;

protected:
    ResponseWithPlayer() = default;
    // Sets the player only and leaves the rules at None.
    explicit ResponseWithPlayer(std::optional<Data::Player> player) : Player(std::move(player)) {}

    // Called after the rules and the player have been written, so an override adds only what
    // follows them.
    virtual void SerializeResponseWithPlayerBody(Velmor::ITypeWriter& writer) const = 0;
    // Called when the rules and the player have been read, so an override may already look at
    // both.
    virtual void DeserializeResponseWithPlayerBody(Velmor::ITypeReader& reader) = 0;

private:
    // Final, so that no derived response can change the part at the front; they extend the body
    // through the two hooks above.
    void SerializeResponseBody(Velmor::ITypeWriter& writer) const final;
    void DeserializeResponseBody(Velmor::ITypeReader& reader) final;
};

/// A `ResponseWithPlayer` that goes on with the field list of `Derived`.
template <class Derived>
class PlayerResponse : public ResponseWithPlayer {
protected:
    using ResponseWithPlayer::ResponseWithPlayer;

    void SerializeResponseWithPlayerBody(Velmor::ITypeWriter& writer) const override {
        // The cast holds only because Derived is the class that inherits from this very
        // PlayerResponse; naming another class as the argument would make it undefined behaviour.
        Velmor::WriteFields(writer, static_cast<const Derived&>(*this));
    }
    void DeserializeResponseWithPlayerBody(Velmor::ITypeReader& reader) override {
        Velmor::ReadFields(reader, static_cast<Derived&>(*this));
    }
};

// Signing in, and the static data.

struct GetAuthTokenResponse final : Velmor::HttpResponse<GetAuthTokenResponse> {
    // Passed to field directly, while InitializationRequest sends its token through
    // WriteGuidAsBytes, so don't assume one layout for both messages.
    Base::Guid AuthToken;

    static void Fields(auto& self, auto& field) { field(self.AuthToken); }
};

/// The whole profile and a new session.
struct InitializationResponse final : PlayerResponse<InitializationResponse> {
    Base::Guid SessionId;

    // Goes through the other constructor, so that a default-made response has its rules at All as
    // well.
    InitializationResponse() : InitializationResponse(std::nullopt, {}) {}
    InitializationResponse(std::optional<Data::Player> player, Base::Guid sessionId)
        : PlayerResponse(std::move(player)), SessionId(sessionId) {
        // Set in the body, since a member of a base class can't stand in the initializer list.
        // When a response is read, the rules that arrive replace this value.
        SerializationRules = Data::SerializationRules::All;
    }

    static void Fields(auto& self, auto& field) {
        using namespace SerializationExtensions;
        // Raw bytes again, the same form in which InitializationRequest sends its auth token.
        field(With<&WriteGuidAsBytes, &ReadGuidFromBytes>(self.SessionId));
    }
};

// The flags start as false, so a response that was never filled reports everything as off.
struct GetLaunchParametersResponse final : Velmor::HttpResponse<GetLaunchParametersResponse> {
    bool IsOnService = false;
    bool AreSimpleRewardsActive = false;
    bool IsTradeServiceActive = false;
    Base::OrderedSet<int> ActiveAbTests;
    std::string TradeServicePrefix;

    static void Fields(auto& self, auto& field) {
        // The three flags have one type, so swapping two of them would still read without an error
        // but mix up their meaning.
        field(self.IsOnService, self.AreSimpleRewardsActive, self.IsTradeServiceActive, self.ActiveAbTests,
              self.TradeServicePrefix);
    }
};

struct GetServerTimeResponse final : Velmor::HttpResponse<GetServerTimeResponse> {
    Base::DateTime ServerUtcTime;

    GetServerTimeResponse() = default;
    explicit GetServerTimeResponse(Base::DateTime serverUtcTime) : ServerUtcTime(serverUtcTime) {}

    static void Fields(auto& self, auto& field) { field(self.ServerUtcTime); }
};

struct GetCurrentStorageVersionResponse final : Velmor::HttpResponse<GetCurrentStorageVersionResponse> {
    std::string CurrentDatabaseVersion;
    std::string CurrentBackendVersion;

    // Two strings side by side: a swapped order would still be read without complaint, so both
    // ends must keep database first and backend second.
    static void Fields(auto& self, auto& field) { field(self.CurrentDatabaseVersion, self.CurrentBackendVersion); }
};

struct GetStorageHttpResponse final : Velmor::HttpResponse<GetStorageHttpResponse> {
    /// See `StorageBlob`.
    Velmor::Bytes SerializedAndCompressedStorage;

    // The bytes travel as they are; nothing in this response packs or unpacks them.
    static void Fields(auto& self, auto& field) { field(self.SerializedAndCompressedStorage); }
};

// The profile.

struct GetPlayerResponse final : PlayerResponse<GetPlayerResponse> {};
// Has no fields of its own: the changed groups of the profile are the whole answer.
struct CustomizeProfileResponse final : PlayerResponse<CustomizeProfileResponse> {};
struct UpdateCharacterSkinResponse final : PlayerResponse<UpdateCharacterSkinResponse> {};
struct LinkExternalAccountResponse final : PlayerResponse<LinkExternalAccountResponse> {};

struct ChangeNameResponse final : PlayerResponse<ChangeNameResponse> {
    // The braces give it a defined starting value, so a response that nobody filled holds no
    // indeterminate result.
    ChangeNameResult Result{};

    static void Fields(auto& self, auto& field) { field(self.Result); }
};

struct GetExternalAccountsResponse final : Velmor::HttpResponse<GetExternalAccountsResponse> {
    // May be absent in a successful answer too, so check it before use.
    std::optional<ShortPlayer> PlayerInfo;

    GetExternalAccountsResponse() = default;
    explicit GetExternalAccountsResponse(std::optional<ShortPlayer> playerInfo) : PlayerInfo(std::move(playerInfo)) {}

    static void Fields(auto& self, auto& field) { field(self.PlayerInfo); }
};

// The shop and loot boxes.

struct ClaimCharacterResponse final : PlayerResponse<ClaimCharacterResponse> {};
struct GetAdRewardResponse final : PlayerResponse<GetAdRewardResponse> {};

struct BuyResponse final : PlayerResponse<BuyResponse> {
    // Written as Data::Receipt for the same reason as Data::Player above: the member takes the
    // type's name.
    std::optional<Data::Receipt> Receipt;

    static void Fields(auto& self, auto& field) { field(self.Receipt); }
};

struct OpenLootBoxResponse final : PlayerResponse<OpenLootBoxResponse> {
    std::optional<LootBoxOpenResult> Result;

    // Passed as an optional, so absence is part of the format, unlike in
    // MultiplyLootBoxResultResponse with the same type.
    static void Fields(auto& self, auto& field) { field(self.Result); }
};

struct MultiplyLootBoxResultResponse final : PlayerResponse<MultiplyLootBoxResultResponse> {
    /// Absent only in a failed response.
    std::optional<LootBoxOpenResult> Result;

    // Unflagged leaves the presence mark out of the format. Adding or dropping it on one side
    // alone would shift everything read after it.
    static void Fields(auto& self, auto& field) { field(Unflagged(self.Result)); }
};

// Battles.

struct GiveRewardResponse final : Velmor::HttpResponse<GiveRewardResponse> {};
struct MultiplyRewardResponse final : PlayerResponse<MultiplyRewardResponse> {};

// Derives from HttpResponseBase directly, because it has no leading rules and always carries the
// profile under All.
class GetPlayerGameDataResponse final : public Velmor::HttpResponseBase {
public:
    std::optional<Data::Player> Player;
    std::vector<int> GameTaskIdList;

    GetPlayerGameDataResponse() = default;
    // Leaves GameTaskIdList empty; the caller adds the tasks afterwards.
    explicit GetPlayerGameDataResponse(std::optional<Data::Player> player) : Player(std::move(player)) {}

private:
    void SerializeResponseBody(Velmor::ITypeWriter& writer) const override;
    void DeserializeResponseBody(Velmor::ITypeReader& reader) override;
};

// Ratings.

struct AcceptLeaderBoardRewardsResponse final : Velmor::HttpResponse<AcceptLeaderBoardRewardsResponse> {};

struct GetHallOfFameResponse final : Velmor::HttpResponse<GetHallOfFameResponse> {
    // The records of the hall of fame, in spite of the member's name.
    std::vector<HallOfFameRecord> Rewards;

    static void Fields(auto& self, auto& field) { field(self.Rewards); }
};

struct GetLeaderBoardResponse final : Velmor::HttpResponse<GetLeaderBoardResponse> {
    /// Absent only in a failed response.
    std::optional<LeaderBoardInfo> WorldLeaderBoard;

    // The value goes without a presence mark here too, so a reader can't learn from the data that
    // it is missing.
    static void Fields(auto& self, auto& field) { field(Unflagged(self.WorldLeaderBoard)); }
};

struct GetMyRatingResponse final : Velmor::HttpResponse<GetMyRatingResponse> {
    // Counted from 0, so the first place is 0 and a screen that shows places from 1 has to add 1.
    // The default is 0 as well, so an unfilled response looks like a first place.
    int ZeroBasedPlace = 0;
    std::int64_t Score = 0;

    GetMyRatingResponse() = default;
    // Expects the place already counted from 0 and stores it unchanged.
    GetMyRatingResponse(int place, std::int64_t scores) : ZeroBasedPlace(place), Score(scores) {}

    static void Fields(auto& self, auto& field) { field(self.ZeroBasedPlace, self.Score); }
};

}  // namespace Shared::Data
