/*
 * Pins down the bytes of session, matchmaking, room and HTTP messages. ExpectWire holds a message
 * against its hex text, and Decode builds one from such text. Where an operation code is sent, it
 * comes first. Requests go on with a session id of 16 bytes, and responses with a result and a
 * text, followed by a body if they succeeded. HTTP messages have no code, and their requests name
 * a path after the session id.
 */
#include "base/manual_time.h"
#include "framework/messages/session_messages.h"
#include "framework/rooms/matchmaking_messages.h"
#include "framework/rooms/room_flow_messages.h"
#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;

const Base::Guid kRoom = Decode<Base::Guid>("aa*16");
const PropertyDictionary kProperties{{9, true}};
// One entry, 01 01, with the key 09 and the value true as 07 01.
constexpr std::string_view kPropertiesHex = "01 01 09 07 01";

/// An HTTP request of the zero session.
std::string Post(std::string_view path, std::string_view body) {
    return fmt::format("00*16 {} {}", Hex(Encode(std::string(path))), body);
}

TEST(MessagesTest, SessionMessages) {
    ExpectWire(ConnectedEvent(), "07");
    ExpectWire(DisconnectEvent(), "06");
    ExpectWire(PingEvent(), "02");
    ExpectWire(AuthorizationRequest(), "01 00*16");
    ExpectWire(AuthorizationResponse(), "0a 00 00");
    ExpectWire(ErrorResponse(ResultCode::NotAuthorized), "00 00 00 05 00");
    ExpectWire(ValidateSessionIdRequest(kRoom, "x"),
               "aa*16 " + Hex(Encode(std::string("Region/ValidateSessionId"))) + " 01 78");
}

TEST(MessagesTest, FailedResponseHasNoBody) {
    PingResponse ping;
    ping.SourceTicks = 5;
    // The error becomes result 4 and the text "x", as its length 01 and 78. The ticks set above
    // are not written, so they read back as 0.
    ping.SetError("x");
    ExpectWire(ping, "09 04 01 78");

    EXPECT_EQ(Decode<PingResponse>("09 04 01 78").SourceTicks, 0);

    DirectJoinRandomRoomResponse refusal(kRoom);
    refusal.ResultCode = ResultCode::NotAuthorized;
    refusal.Message = "x";
    ExpectWire(refusal, "17 05 01 78");
    // A room id follows the failure in these bytes, but decoding leaves RoomId empty.
    const auto refused = Decode<DirectJoinRandomRoomResponse>("17 05 01 78, 01 aa*16");
    EXPECT_FALSE(refused.Success());
    EXPECT_EQ(refused.RoomId, std::nullopt);

    CreateRoomResponse created(kRoom);
    ExpectWire(created, "00 00 aa*16");
    created.SetError("x");
    ExpectWire(created, "04 01 78");
    // c8 is 200, and this result prints as its number.
    EXPECT_EQ(ToString(Decode<CreateRoomResponse>("c8 00").ResultCode), "200");
}

TEST(MessagesTest, PingsAreUnreliableAndCarryTheirTime) {
    Base::ManualTime time(Base::DateTime(0x0102));
    // The request takes the time when it is made, so it has to be built before the clock moves on.
    // The ticks 0x0102 go out lowest byte first, as 02 01 and six zeros.
    const PingRequest request;
    ExpectWire(request, "08 00*16 02 01 00*6");

    time.Advance(Base::TimeSpan(30));
    // These are the ticks of the request above, so the elapsed time is the 30 ticks the clock was
    // moved on.
    const auto response = Decode<PingResponse>("09 00 00 02 01 00*6");
    EXPECT_EQ(response.GetElapsedForNow().count(), 30);

    EXPECT_FALSE(request.IsReliable() || response.IsReliable() || PingEvent().IsReliable());
    EXPECT_EQ(ConnectedEvent().GetDeliveryOptions(), (DeliveryOptions{.IsReliable = true}));
}

TEST(MessagesTest, OperationCodeIsReadAheadAndSaysNothingOfTheClass) {
    const Bytes bytes{0x16, 0x2a};
    EXPECT_EQ(MessageBase::GetOperationCode(bytes), 22);
    EXPECT_EQ(MessageBase::GetOperationCode(bytes, 1), 42);
    // Offset 2 lies just past the last of the two bytes.
    EXPECT_THROW(MessageBase::GetOperationCode(bytes, 2), Base::ArgumentOutOfRangeError);

    // Decoding takes the code from the bytes without holding it against the class. MessageCast
    // goes by the class, so it refuses although the code is that of JoinInfoEvent.
    const auto impostor = Decode<ConnectedEvent>("0d");
    EXPECT_EQ(impostor.OperationCode, JoinInfoEvent::kOperationCode);
    EXPECT_THROW(MessageCast<JoinInfoEvent>(impostor), InvalidCastError);
}

TEST(MessagesTest, MatchmakingMessages) {
    const JoinInfo info("1.2.3.4", 7777, {}, JoinStatus::RoomIsReady, 3, 10, false);
    // The first 01 says that there is an info. The address is its length 07 and seven characters,
    // the port 7777 is 0x1e61 and so 61 1e, and the numbers 3 and 10 are 01 03 and 01 0a.
    const std::string infoHex = "01, 01 00, 07 31 2e 32 2e 33 2e 34, 61 1e, 00*16, 02, 01 03, 01 0a, 00";
    ExpectWire(JoinInfoEvent(info), "0d " + infoHex);
    // Without an info, a single 00 stands in its place.
    ExpectWire(JoinInfoEvent(), "0d 00");
    ExpectWire(CreateRoomFromClientResponse(info), "11 00 00 " + infoHex);
    ExpectWire(DirectJoinResponse(info), "12 00 00 " + infoHex);

    ExpectWire(EnterMatchMakingRequest(kProperties, 2), fmt::format("0b 00*16, {}, 01 02", kPropertiesHex));
    // The response itself reports success, and the matchmaking error travels in its body as 02.
    ExpectWire(EnterMatchMakingResponse(MatchMakingErrorCode::GeneralError), "13 00 00 02");
    ExpectWire(LeaveMatchMakingRequest(), "0c 00*16");
    ExpectWire(LeaveMatchMakingResponse(), "15 00 00 00");
    ExpectWire(GetRoomListRequest(), "0e 00*16 01 00");
    ExpectWire(CreateRoomFromClientRequest(), "10 00*16 01 00");
    ExpectWire(DirectJoinRequest(kRoom, {}, 2), "0f 00*16, aa*16, 01 00, 01 02");

    GetRoomListResponse list;
    ExpectWire(list, "14 00 00 01 00");
    list.Rooms.emplace_back(kRoom, 10, 3, PropertyDictionary(), RoomState::Closed);
    ExpectWire(list, "14 00 00 01 01, 01 00, aa*16, 01 0a, 01 03, 01 00, 01");
}

TEST(MessagesTest, RoomFlowMessages) {
    ExpectWire(JoinRoomRequest(kRoom, kProperties), fmt::format("03 00*16, aa*16, {}", kPropertiesHex));
    ExpectWire(JoinRoomResponse(), "04 00 00");
    ExpectWire(LeaveRoomEvent(), "05");
    // Both dictionaries are written even when nothing was given, each as 01 00.
    ExpectWire(DirectJoinRandomRoomRequest(), "16 00*16, 01 00, 01 00");
    ExpectWire(DirectJoinRandomRoomRequest(kProperties, {}), fmt::format("16 00*16, {}, 01 00", kPropertiesHex));
    // The last 00 stands for no room. With a room it is 01, followed by the id.
    ExpectWire(DirectJoinRandomRoomResponse(), "17 00 00 00");
    ExpectWire(DirectJoinRandomRoomResponse(kRoom), "17 00 00 01 aa*16");
}

TEST(MessagesTest, HttpRoomMessages) {
    CreateRoomRequest create;
    create.RoomId = kRoom;
    ExpectWire(create, Post("createroom", "01 00, 01 00, aa*16"));
    ExpectWire(UpdateRoomRequest(kRoom, {{Base::Guid(), kProperties}}),
               Post("updateroom", fmt::format("aa*16, 01 01, 00*16, {}", kPropertiesHex)));
    ExpectWire(CanJoinRoomRequest(), Post("canjoinroom", "00*16"));
    ExpectWire(CanJoinRoomResponse(), "00 00 00");
    ExpectWire(RoomInfoRequest(), Post("getroominfo", "00*16"));
    // The state is the last byte, 02, behind an eight-byte number.
    EXPECT_EQ(Decode<RoomInfoResponse>("00 00, 05 00*7, 02").State, RoomState::Disposed);
    ExpectWire(UpdateRoomStateRequest(kRoom, 3, RoomState::Closed, 4),
               Post("updateroomstate", "aa*16, 01 03, 01, 01 04"));

    // The count 01 02 announces two entries, and both have the id bb*16. A repeated id is refused,
    // so neither entry silently replaces the other.
    EXPECT_THROW(Decode<UpdateRoomRequest>(Post("updateroom", "aa*16, 01 02, bb*16 01 00, bb*16 01 00")),
                 Base::DuplicateKeyError);
}

}  // namespace
}  // namespace Velmor
