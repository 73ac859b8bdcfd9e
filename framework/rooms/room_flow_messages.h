/*
 * Defines the messages for joining and leaving rooms over a client's connection, and those for
 * creating, updating and querying rooms over HTTP. A client either names its room in
 * JoinRoomRequest or gives the properties of one in DirectJoinRandomRoomRequest and learns the
 * room's id from the response. Over HTTP, CreateRoomRequest and UpdateRoomRequest both carry
 * players as RoomPlayers, keyed by Guid.
 */
#pragma once

#include "framework/messages/http_message.h"
#include "framework/messages/message.h"
#include "framework/messages/operation_code.h"
#include "framework/properties/property_dictionary.h"

// Making and joining rooms on a game server.

namespace Velmor {

/// Joins a known room. `Properties` are the player's.
struct JoinRoomRequest final : Request<JoinRoomRequest, VelmorOperationCode::JoinRoom> {
    Base::Guid RoomId;
    PropertyDictionary Properties;

    JoinRoomRequest() = default;
    JoinRoomRequest(Base::Guid roomId, PropertyDictionary properties)
        : RoomId(roomId), Properties(std::move(properties)) {}

    static void Fields(auto& self, auto& field) { field(self.RoomId, self.Properties); }
};

// The client already knows the room's id, so the inherited result is the whole answer.
struct JoinRoomResponse final : Response<JoinRoomResponse, VelmorOperationCode::JoinRoomResponse> {};

/// Joins whichever room suits `RoomProperties`: the road of every online battle.
struct DirectJoinRandomRoomRequest final : Request<DirectJoinRandomRoomRequest, VelmorOperationCode::JoinRandomRoom> {
    PropertyDictionary RoomProperties;
    PropertyDictionary JoinProperties;

    DirectJoinRandomRoomRequest() = default;
    // Both arguments have the same type, so a swap compiles: the room's properties come first, the
    // join's second.
    DirectJoinRandomRoomRequest(PropertyDictionary roomProperties, PropertyDictionary joinProperties)
        : RoomProperties(std::move(roomProperties)), JoinProperties(std::move(joinProperties)) {}

    static void Fields(auto& self, auto& field) { field(self.RoomProperties, self.JoinProperties); }
};

struct DirectJoinRandomRoomResponse final
    : Response<DirectJoinRandomRoomResponse, VelmorOperationCode::JoinRandomRoomResponse> {
    // Optional, since a failed join has no room to name; the default constructor leaves it none
    // rather than a default Guid.
    std::optional<Base::Guid> RoomId;

    DirectJoinRandomRoomResponse() = default;
    explicit DirectJoinRandomRoomResponse(Base::Guid roomId) : RoomId(roomId) {}

    static void Fields(auto& self, auto& field) { field(self.RoomId); }
};

struct LeaveRoomEvent final : Event<LeaveRoomEvent, VelmorOperationCode::LeaveRoom> {};

// Over HTTP.

/// Each player's properties, by session.
using RoomPlayers = Base::OrderedMap<Base::Guid, PropertyDictionary>;

struct CreateRoomRequest final : HttpRequest<CreateRoomRequest, "createroom"> {
    PropertyDictionary Properties;
    RoomPlayers Players;
    // Not a constructor argument, so it stays a default Guid unless it is assigned after
    // construction; Fields passes it on either way.
    Base::Guid RoomId;

    CreateRoomRequest() = default;
    CreateRoomRequest(PropertyDictionary properties, RoomPlayers players)
        : Properties(std::move(properties)), Players(std::move(players)) {}

    static void Fields(auto& self, auto& field) { field(self.Properties, self.Players, self.RoomId); }
};

struct CreateRoomResponse final : HttpResponse<CreateRoomResponse> {
    Base::Guid RoomId;

    CreateRoomResponse() = default;
    // Explicit, so a bare Guid doesn't turn into a response by itself.
    explicit CreateRoomResponse(Base::Guid roomId) : RoomId(roomId) {}

    static void Fields(auto& self, auto& field) { field(self.RoomId); }
};

struct UpdateRoomRequest final : HttpRequest<UpdateRoomRequest, "updateroom"> {
    Base::Guid RoomId;
    RoomPlayers Players;

    UpdateRoomRequest() = default;
    UpdateRoomRequest(Base::Guid roomId, RoomPlayers players) : RoomId(roomId), Players(std::move(players)) {}

    static void Fields(auto& self, auto& field) { field(self.RoomId, self.Players); }
};

struct UpdateRoomResponse final : HttpResponse<UpdateRoomResponse> {};

struct CanJoinRoomRequest final : HttpRequest<CanJoinRoomRequest, "canjoinroom"> {
    Base::Guid RoomId;

    static void Fields(auto& self, auto& field) { field(self.RoomId); }
};

struct CanJoinRoomResponse final : HttpResponse<CanJoinRoomResponse> {
    // Starts false, so a response nobody filled in refuses the join.
    bool CanJoin = false;

    static void Fields(auto& self, auto& field) { field(self.CanJoin); }
};

}  // namespace Velmor
