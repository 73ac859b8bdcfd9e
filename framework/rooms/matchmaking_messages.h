/*
 * Defines the messages a client exchanges to enter or leave matchmaking, list rooms, create one or
 * join one directly, and the HTTP messages by which servers ask about a room and report its state.
 * Client messages are told apart by operation code, HTTP requests by a route string. The answers
 * that lead to a room share one payload, an optional JoinInfo, which also arrives on its own in
 * JoinInfoEvent. Default constructors leave an object to be filled in, and Fields gives the
 * members that make up the body.
 */
#pragma once

#include "framework/messages/http_message.h"
#include "framework/messages/message.h"
#include "framework/messages/operation_code.h"
#include "framework/properties/property_dictionary.h"
#include "framework/rooms/join_info.h"

// The road to a room through a matchmaker, which collects players and tells each of them where to join.

namespace Velmor {

// Kept apart from ResultCode: a response carries the general outcome in its result and the
// matchmaking outcome in a field of this type.
enum class MatchMakingErrorCode : int { OK = 0, RequiredPlayerPropertyIsNotSet = 1, GeneralError = 2 };

// Open is 0, so a State nobody has set reads as Open.
enum class RoomState : std::uint8_t { Open = 0, Closed = 1, Disposed = 2 };

/// One room of a room list.
struct RoomInfo final : Entity<RoomInfo> {
    Base::Guid RoomId;
    int MaxPlayers = 0;
    int CurrentPlayers = 0;
    PropertyDictionary RoomProperties;
    RoomState State{};

    RoomInfo() = default;
    // The maximum comes before the current count here, while JoinInfo takes them the other way
    // round. Both are ints, so a swap compiles: 4 of 10 players is 10, 4 here.
    RoomInfo(Base::Guid roomId, int maxPlayers, int currentPlayers, PropertyDictionary roomProperties, RoomState state)
        : RoomId(roomId),
          MaxPlayers(maxPlayers),
          CurrentPlayers(currentPlayers),
          RoomProperties(std::move(roomProperties)),
          State(state) {}

    static void Fields(auto& self, auto& field) {
        field(self.RoomId, self.MaxPlayers, self.CurrentPlayers, self.RoomProperties, self.State);
    }
};

struct EnterMatchMakingRequest final : Request<EnterMatchMakingRequest, VelmorOperationCode::EnterMatchMaking> {
    PropertyDictionary MatchMakingProperties;
    int MatchMakingWeight = 0;

    EnterMatchMakingRequest() = default;
    EnterMatchMakingRequest(PropertyDictionary matchMakingProperties, int matchMakingWeight)
        : MatchMakingProperties(std::move(matchMakingProperties)), MatchMakingWeight(matchMakingWeight) {}

    static void Fields(auto& self, auto& field) { field(self.MatchMakingProperties, self.MatchMakingWeight); }
};

struct EnterMatchMakingResponse final
    : Response<EnterMatchMakingResponse, VelmorOperationCode::EnterMatchMakingResponse> {
    // The type is written with its namespace because the member has the same name, which would
    // hide the enum inside this struct.
    Velmor::MatchMakingErrorCode MatchMakingErrorCode{};

    EnterMatchMakingResponse() = default;
    explicit EnterMatchMakingResponse(Velmor::MatchMakingErrorCode matchMakingErrorCode)
        : MatchMakingErrorCode(matchMakingErrorCode) {}

    static void Fields(auto& self, auto& field) { field(self.MatchMakingErrorCode); }
};

struct LeaveMatchMakingRequest final : Request<LeaveMatchMakingRequest, VelmorOperationCode::LeaveMatchMaking> {};

struct LeaveMatchMakingResponse final
    : Response<LeaveMatchMakingResponse, VelmorOperationCode::LeaveMatchMakingResponse> {
    // No constructor takes this one, so it stays OK unless it is assigned.
    Velmor::MatchMakingErrorCode MatchMakingErrorCode{};

    static void Fields(auto& self, auto& field) { field(self.MatchMakingErrorCode); }
};

/// How the search stands, and in the end where to join.
struct JoinInfoEvent final : Event<JoinInfoEvent, VelmorOperationCode::JoinInfo> {
    // A JoinInfo that is present doesn't yet mean a room: its Status may be OnMatchmaking or
    // MatchMakingFailed, so it has to be checked before the address is used.
    std::optional<Velmor::JoinInfo> JoinInfo;

    JoinInfoEvent() = default;
    explicit JoinInfoEvent(std::optional<Velmor::JoinInfo> joinInfo) : JoinInfo(std::move(joinInfo)) {}

    static void Fields(auto& self, auto& field) { field(self.JoinInfo); }
};

struct GetRoomListRequest final : Request<GetRoomListRequest, VelmorOperationCode::GetRoomList> {
    PropertyDictionary MatchMakingProperties;

    GetRoomListRequest() = default;
    explicit GetRoomListRequest(PropertyDictionary matchMakingProperties)
        : MatchMakingProperties(std::move(matchMakingProperties)) {}

    static void Fields(auto& self, auto& field) { field(self.MatchMakingProperties); }
};

struct GetRoomListResponse final : Response<GetRoomListResponse, VelmorOperationCode::GetRoomListResponse> {
    // An empty list is a plain answer with no rooms, apart from failure, which the result code
    // tells.
    std::vector<RoomInfo> Rooms;

    static void Fields(auto& self, auto& field) { field(self.Rooms); }
};

struct CreateRoomFromClientRequest final
    : Request<CreateRoomFromClientRequest, VelmorOperationCode::CreateRoomFromClient> {
    PropertyDictionary MatchMakingProperties;

    CreateRoomFromClientRequest() = default;
    explicit CreateRoomFromClientRequest(PropertyDictionary matchMakingProperties)
        : MatchMakingProperties(std::move(matchMakingProperties)) {}

    static void Fields(auto& self, auto& field) { field(self.MatchMakingProperties); }
};

struct CreateRoomFromClientResponse final
    : Response<CreateRoomFromClientResponse, VelmorOperationCode::CreateRoomFromClientResponse> {
    // None is distinct from a default JoinInfo, whose Status of 0 matches no enumerator.
    std::optional<Velmor::JoinInfo> JoinInfo;

    CreateRoomFromClientResponse() = default;
    explicit CreateRoomFromClientResponse(std::optional<Velmor::JoinInfo> joinInfo) : JoinInfo(std::move(joinInfo)) {}

    static void Fields(auto& self, auto& field) { field(self.JoinInfo); }
};

/// Asks for a place in a room of the list.
struct DirectJoinRequest final : Request<DirectJoinRequest, VelmorOperationCode::DirectJoin> {
    // Names the room by the RoomId of its RoomInfo entry.
    Base::Guid RoomId;
    PropertyDictionary MatchMakingProperties;
    int MatchMakingWeight = 0;

    DirectJoinRequest() = default;
    DirectJoinRequest(Base::Guid roomId, PropertyDictionary matchMakingProperties, int matchMakingWeight)
        : RoomId(roomId),
          MatchMakingProperties(std::move(matchMakingProperties)),
          MatchMakingWeight(matchMakingWeight) {}

    static void Fields(auto& self, auto& field) {
        field(self.RoomId, self.MatchMakingProperties, self.MatchMakingWeight);
    }
};

struct DirectJoinResponse final : Response<DirectJoinResponse, VelmorOperationCode::DirectJoinResponse> {
    std::optional<Velmor::JoinInfo> JoinInfo;

    DirectJoinResponse() = default;
    // Takes an optional, so a handler can pass on a missing JoinInfo without a separate case.
    explicit DirectJoinResponse(std::optional<Velmor::JoinInfo> joinInfo) : JoinInfo(std::move(joinInfo)) {}

    static void Fields(auto& self, auto& field) { field(self.JoinInfo); }
};

// Between servers, over HTTP.

struct RoomInfoRequest final : HttpRequest<RoomInfoRequest, "getroominfo"> {
    Base::Guid RoomId;

    static void Fields(auto& self, auto& field) { field(self.RoomId); }
};

struct RoomInfoResponse final : HttpResponse<RoomInfoResponse> {
    Base::DateTime CreatedDate;
    RoomState State{};

    static void Fields(auto& self, auto& field) { field(self.CreatedDate, self.State); }
};

struct UpdateRoomStateRequest final : HttpRequest<UpdateRoomStateRequest, "updateroomstate"> {
    Base::Guid RoomId;
    int CurrentPlayerCount = 0;
    RoomState State{};
    int MaxMatchMakingWeight = 0;

    // A default request describes an open room with no players, so the members need setting before
    // it is sent.
    UpdateRoomStateRequest() = default;
    UpdateRoomStateRequest(Base::Guid roomId, int currentPlayerCount, RoomState state, int maxMatchMakingWeight)
        : RoomId(roomId),
          CurrentPlayerCount(currentPlayerCount),
          State(state),
          MaxMatchMakingWeight(maxMatchMakingWeight) {}

    static void Fields(auto& self, auto& field) {
        field(self.RoomId, self.CurrentPlayerCount, self.State, self.MaxMatchMakingWeight);
    }
};

// Has no body of its own; the inherited result is the whole answer.
struct UpdateRoomStateResponse final : HttpResponse<UpdateRoomStateResponse> {};

}  // namespace Velmor
