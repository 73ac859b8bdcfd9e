/*
 * Turns a code and raw bytes into a message object. `DeserializeMessage` looks the code up in
 * `TypesMap`, calls the creator found there and lets the new object read its own fields. The map
 * is built once from the class list in `CreateMessageMap1`; the framework's messages have a
 * separate map, which decoding here doesn't consult.
 */
#include "shared/model/room/message_factory.h"

#include "framework/messages/session_messages.h"
#include "framework/rooms/matchmaking_messages.h"
#include "framework/rooms/room_flow_messages.h"
#include "shared/model/room/events.h"
#include "shared/model/room/requests.h"
#include "shared/model/room/update_events.h"

namespace Shared::Data::MessageFactory {
namespace {

// Each instance has the same signature whatever the class, so its address fits the function
// pointer that `MessageMap` stores.
template <class Message>
std::unique_ptr<Velmor::MessageBase> Create() {
    return std::make_unique<Message>();
}

// Expands to one entry per class: `PingRequest` gives the pair of 18 and `&Create<PingRequest>`.
template <class... Messages>
MessageMap MapOf() {
    return {{Messages::kOperationCode, &Create<Messages>}...};
}

}  // namespace

std::unique_ptr<Velmor::MessageBase> DeserializeMessage(std::uint8_t operationCode,
                                                        const Velmor::ISerializer& /*serializer*/,
                                                        Velmor::ByteSpan byteArray) {
    // An unknown code raises before a byte is read. If reading fails by an exception later, the
    // `unique_ptr` frees the half-filled message.
    std::unique_ptr<Velmor::MessageBase> message = TypesMap().At(operationCode)();
    Velmor::ITypeReader reader(byteArray);
    message->Deserialize(reader);
    return message;
}

std::unique_ptr<Velmor::MessageBase> DeserializeMessage(std::uint8_t operationCode,
                                                        const Velmor::ISerializer& serializer,
                                                        Velmor::ByteSpan byteArray, int offset, int length) {
    // `offset` must point at the message's code byte, because the slice is decoded as a whole
    // message.
    return DeserializeMessage(operationCode, serializer, Velmor::Slice(byteArray, offset, length));
}

const MessageMap& TypesMap() {
    // The language runs this initialiser once, even when several threads arrive together; later
    // calls only read the map.
    static const MessageMap map = CreateMessageMap();
    return map;
}

MessageMap CreateMessageMap() {
    return CreateMessageMap1();
}

MessageMap CreateMessageMap1() {
    // Listed in code order, 1 to 48, though each class brings its own key.
    return MapOf<
        PlayerIsReadyToSpawnEvent, RoomDataEvent, TransformSyncEvent, SpawnedEvent, UpdateCharactersEvent,
        ClientUpdateCharactersEvent, CharacterKilledEvent, SpawnBotOrderEvent, TakeControlOverBotEvent,
        GetAllPlayersRequest, GetAllPlayersResponse, GetAllLiveCharactersRequest, GetAllLiveCharactersResponse,
        GetAllDeadCharactersRequest, GetAllDeadCharactersResponse, GetAllSceneObjectsRequest,
        GetAllSceneObjectsResponse, PingRequest, PingResponse, GetGameServerTimeRequest, GetGameServerTimeResponse,
        UpdateSceneObjectEvent, UpdateDeadCharacterEvent, UpdatePlayerEvent, CountDownEvent, GetGameModeDataRequest,
        GetGameModeDataResponse, GetTransformsRequest, GetTransformsResponse, GetCharacterRequest, GetCharacterResponse,
        HeatBeatEvent, GameTimerEvent, GetPlayerDataRequest, GetPlayerDataResponse, AttackEvent, TakeSceneObjectRequest,
        TakeSceneObjectResponse, RaftSpawnCountdownEvent, ClaimPerkRequest, ClaimPerkResponse, ItemPickedUpEvent,
        EscapedEvent, MobSpawnedEvent, TimersEvent, EndAttackEvent, NpcAttackEvent, AddExperienceEvent>();
}

MessageMap CreateMessageMap2() {
    // The prefix matters: `Velmor::PingRequest` and the room's `PingRequest` are different
    // classes.
    return MapOf<Velmor::ConnectedEvent, Velmor::DisconnectEvent, Velmor::AuthorizationRequest,
                 Velmor::AuthorizationResponse, Velmor::ErrorResponse, Velmor::PingEvent, Velmor::PingRequest,
                 Velmor::PingResponse, Velmor::JoinRoomRequest, Velmor::JoinRoomResponse, Velmor::LeaveRoomEvent,
                 Velmor::EnterMatchMakingRequest, Velmor::EnterMatchMakingResponse, Velmor::LeaveMatchMakingRequest,
                 Velmor::LeaveMatchMakingResponse, Velmor::JoinInfoEvent, Velmor::GetRoomListRequest,
                 Velmor::GetRoomListResponse, Velmor::DirectJoinRequest, Velmor::DirectJoinResponse,
                 Velmor::CreateRoomFromClientRequest, Velmor::CreateRoomFromClientResponse,
                 Velmor::DirectJoinRandomRoomRequest, Velmor::DirectJoinRandomRoomResponse>();
}

}  // namespace Shared::Data::MessageFactory
