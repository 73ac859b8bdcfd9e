/*
 * Defines the questions put to a room and its answers, each pair under neighbouring codes.
 * Snapshots of whole collections share the `SnapshotResponse` template, which holds either records
 * with a revision or an error; the other pairs derive from `Velmor::Request` and
 * `Velmor::Response` and list their members in `Fields`. As with events, `MessageFactory` builds
 * these empty and then fills them, so each must keep a default constructor, and the order in
 * `Fields` must match on both ends.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/sync/get_all_messages.h"
#include "shared/model/battle/state_records.h"
#include "shared/model/room/bundle_operation_code.h"

namespace Shared::Data {

/// All records of one of the room's collections, or why the room won't give them.
template <class Derived, std::uint8_t Code, class Record>
struct SnapshotResponse : Velmor::MessageOf<Derived, Code, Velmor::GetAllResponse<Record>> {
    SnapshotResponse() = default;
    // `this->` is needed because the base depends on the template's parameters, so a bare
    // `SetError` wouldn't be looked up there.
    explicit SnapshotResponse(std::string error) { this->SetError(std::move(error)); }
    // `SnapshotResponse::MessageOf` reaches the base by its own short name, without repeating its
    // arguments. The records are moved on, so a caller that passes a temporary pays for no copy.
    SnapshotResponse(std::vector<Record> records, int revision)
        : SnapshotResponse::MessageOf(std::move(records), revision) {}
};

// Adds no fields of its own; the struct exists to give the shared request base a code.
struct GetAllPlayersRequest final
    : Velmor::MessageOf<GetAllPlayersRequest, BundleOperationCode::GetAllPlayersRequest, Velmor::GetAllRequestBase> {};
// The `using` line brings in the error and the records constructors. The default one isn't
// inherited, but the compiler still supplies it, since the struct declares no constructor itself.
struct GetAllPlayersResponse final
    : SnapshotResponse<GetAllPlayersResponse, BundleOperationCode::GetAllPlayersResponse, PlayerDataLight> {
    using SnapshotResponse::SnapshotResponse;
};

// Live and dead characters are separate collections with different record types, so a full picture
// takes both requests.
struct GetAllLiveCharactersRequest final
    : Velmor::MessageOf<GetAllLiveCharactersRequest, BundleOperationCode::GetAllLiveCharactersRequest,
                        Velmor::GetAllRequestBase> {};
struct GetAllLiveCharactersResponse final
    : SnapshotResponse<GetAllLiveCharactersResponse, BundleOperationCode::GetAllLiveCharactersResponse,
                       LiveCharacterDataLight> {
    using SnapshotResponse::SnapshotResponse;
};

struct GetAllDeadCharactersRequest final
    : Velmor::MessageOf<GetAllDeadCharactersRequest, BundleOperationCode::GetAllDeadCharactersRequest,
                        Velmor::GetAllRequestBase> {};
struct GetAllDeadCharactersResponse final
    : SnapshotResponse<GetAllDeadCharactersResponse, BundleOperationCode::GetAllDeadCharactersResponse,
                       DeadCharacterDataLight> {
    using SnapshotResponse::SnapshotResponse;
};

struct GetAllSceneObjectsRequest final
    : Velmor::MessageOf<GetAllSceneObjectsRequest, BundleOperationCode::GetAllSceneObjectsRequest,
                        Velmor::GetAllRequestBase> {};
// Another collection would need the same set: two codes, a request on `GetAllRequestBase`, a
// response with its record type, and both classes in `CreateMessageMap1`.
struct GetAllSceneObjectsResponse final
    : SnapshotResponse<GetAllSceneObjectsResponse, BundleOperationCode::GetAllSceneObjectsResponse,
                       SceneObjectDataLight> {
    using SnapshotResponse::SnapshotResponse;
};

struct PingRequest final : Velmor::Request<PingRequest, BundleOperationCode::PingRequest> {
    /// Comes back unchanged.
    std::int64_t SourceTicks = 0;

    static void Fields(auto& self, auto& field) { field(self.SourceTicks); }
};

struct PingResponse final : Velmor::Response<PingResponse, BundleOperationCode::PingResponse> {
    // The request's value, returned so that the asker needn't remember it: if it sent 1000 and its
    // clock now reads 1250, the round trip took 250 ticks.
    std::int64_t SourceTicks = 0;

    static void Fields(auto& self, auto& field) { field(self.SourceTicks); }
};

struct GetGameServerTimeRequest final
    : Velmor::Request<GetGameServerTimeRequest, BundleOperationCode::GetServerTimeRequest> {};

struct GetGameServerTimeResponse final
    : Velmor::Response<GetGameServerTimeResponse, BundleOperationCode::GetServerTimeResponse> {
    /// Since the room started.
    float ServerTimeMs = 0;

    GetGameServerTimeResponse() = default;
    // A float counts whole milliseconds exactly up to 16777216, about 4.7 hours; past that,
    // neighbouring values lie 2 ms apart or more.
    explicit GetGameServerTimeResponse(float serverTimeMs) : ServerTimeMs(serverTimeMs) {}

    static void Fields(auto& self, auto& field) { field(self.ServerTimeMs); }
};

struct GetGameModeDataRequest final
    : Velmor::Request<GetGameModeDataRequest, BundleOperationCode::GetGameModeDataRequest> {};

// Answers with two ids, not with the `GameModeData` record that `RoomDataEvent` carries.
struct GetGameModeDataResponse final
    : Velmor::Response<GetGameModeDataResponse, BundleOperationCode::GetGameModeDataResponse> {
    // Optional, so an absent id stays distinct from an id of 0.
    std::optional<int> GameParametersId;
    std::optional<int> MapId;

    GetGameModeDataResponse() = default;
    GetGameModeDataResponse(std::optional<int> gameParametersId, std::optional<int> mapId)
        : GameParametersId(gameParametersId), MapId(mapId) {}

    static void Fields(auto& self, auto& field) { field(self.GameParametersId, self.MapId); }
};

struct GetTransformsRequest final : Velmor::Request<GetTransformsRequest, BundleOperationCode::GetTransformsRequest> {};

struct GetTransformsResponse final
    : Velmor::Response<GetTransformsResponse, BundleOperationCode::GetTransformsResponse> {
    // The same list as in `TransformSyncEvent`, but without a server time beside it.
    std::vector<TransformData> Transforms;

    GetTransformsResponse() = default;
    explicit GetTransformsResponse(std::vector<TransformData> transforms) : Transforms(std::move(transforms)) {}

    static void Fields(auto& self, auto& field) { field(self.Transforms); }
};

struct GetCharacterRequest final : Velmor::Request<GetCharacterRequest, BundleOperationCode::GetCharacterRequest> {
    int CharacterIndex = 0;

    GetCharacterRequest() = default;
    explicit GetCharacterRequest(int characterIndex) : CharacterIndex(characterIndex) {}

    static void Fields(auto& self, auto& field) { field(self.CharacterIndex); }
};

struct GetCharacterResponse final : Velmor::Response<GetCharacterResponse, BundleOperationCode::GetCharacterResponse> {
    /// Absent when the room has no such character.
    std::optional<LiveCharacterDataLight> Character;

    GetCharacterResponse() = default;
    explicit GetCharacterResponse(std::optional<LiveCharacterDataLight> character) : Character(std::move(character)) {}

    // The index asked for isn't repeated, so when the record is absent the body alone doesn't tell
    // which character was meant.
    static void Fields(auto& self, auto& field) { field(self.Character); }
};

struct GetPlayerDataRequest final : Velmor::Request<GetPlayerDataRequest, BundleOperationCode::GetPlayerDataRequest> {
    // Counts players, not characters: an index from `GetCharacterRequest` doesn't belong here.
    int PlayerIndex = 0;

    GetPlayerDataRequest() = default;
    explicit GetPlayerDataRequest(int playerIndex) : PlayerIndex(playerIndex) {}

    static void Fields(auto& self, auto& field) { field(self.PlayerIndex); }
};

struct GetPlayerDataResponse final
    : Velmor::Response<GetPlayerDataResponse, BundleOperationCode::GetPlayerDataResponse> {
    /// Absent when the room has no such player.
    std::optional<PlayerDataLight> PlayerData;

    GetPlayerDataResponse() = default;
    explicit GetPlayerDataResponse(std::optional<PlayerDataLight> playerData) : PlayerData(std::move(playerData)) {}

    // As with `GetCharacterResponse`, an absent record doesn't say which index was asked for.
    static void Fields(auto& self, auto& field) { field(self.PlayerData); }
};

struct TakeSceneObjectRequest final
    : Velmor::Request<TakeSceneObjectRequest, BundleOperationCode::TakeSceneObjectRequest> {
    int SceneObjectIndex = 0;
    int CharacterIndex = 0;

    TakeSceneObjectRequest() = default;
    // Object first, then character. `ItemPickedUpEvent` has them the other way round, so don't
    // copy arguments from one to the other.
    TakeSceneObjectRequest(int sceneObjectIndex, int characterIndex)
        : SceneObjectIndex(sceneObjectIndex), CharacterIndex(characterIndex) {}

    static void Fields(auto& self, auto& field) { field(self.SceneObjectIndex, self.CharacterIndex); }
};

// Has no fields of its own; object and character are named in the request and in
// `ItemPickedUpEvent`.
struct TakeSceneObjectResponse final
    : Velmor::Response<TakeSceneObjectResponse, BundleOperationCode::TakeSceneObjectResponse> {};

struct ClaimPerkRequest final : Velmor::Request<ClaimPerkRequest, BundleOperationCode::ClaimPerkRequest> {
    int PerkId = 0;
    int CharacterIndex = 0;

    ClaimPerkRequest() = default;
    // Two ints again, the perk before the character, in the order of `Fields`.
    ClaimPerkRequest(int perkId, int characterIndex) : PerkId(perkId), CharacterIndex(characterIndex) {}

    static void Fields(auto& self, auto& field) { field(self.PerkId, self.CharacterIndex); }
};

// Doesn't repeat the perk or the character, so the asker has to know them from its request.
struct ClaimPerkResponse final : Velmor::Response<ClaimPerkResponse, BundleOperationCode::ClaimPerkResponse> {};

}  // namespace Shared::Data
