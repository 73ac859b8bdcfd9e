/*
 * Pins the bytes, the class and the delivery of the room messages. Examples pairs one message of
 * each code with its expected bytes, and two tests walk that list: one writes and reads every
 * message in full, the other cuts it short at every length. DecodeAs goes through MessageFactory,
 * which picks the class by the code passed beside the bytes, so a test can let the two disagree.
 * The remaining tests cover absent fields, refused responses, repeated keys, byte ranges and the
 * second map of codes.
 */
#include "shared/model/room/events.h"
#include "shared/model/room/message_factory.h"
#include "shared/model/room/requests.h"
#include "shared/model/room/update_events.h"
#include "tests/shared/model/samples.h"

namespace Shared::Data {
namespace {

using namespace Testing;
using namespace Testing::Samples;

// Holds a message beside its bytes. Clone keeps the derived class behind the base pointer, and the
// shared_ptr makes an Example copyable, which the initializer list in Examples requires.
struct Example {
    Example(const Velmor::MessageBase& message, const std::string& hex)
        : Message(message.Clone()), Bytes(FromHex(hex)) {}

    std::shared_ptr<Velmor::MessageBase> Message;
    Velmor::Bytes Bytes;
};

/// One of each room message, in the order of their codes.
std::vector<Example> Examples() {
    // -2 is written as fe ff*7: eight bytes, lowest first, with the sign kept.
    const auto ticks = [](auto& ping) { ping.SourceTicks = -2; };
    const auto spawned = [](SpawnedEvent& event) {
        event.SpawnPointId = 3;
        event.Character = kLive;
        event.Player = kRoomPlayer;
    };
    // After the code, a request carries its 16-byte session id and a response its status and
    // message. An int is a byte count and then its bytes, lowest first, so 300 is 02 2c 01, while
    // a float takes four plain bytes: the 1500 of the server time is 00 80 bb 44. An optional
    // record has 01 in front, or is just 00.
    return {
        {PlayerIsReadyToSpawnEvent(5, true, false), "01, 01 05, 01, 00"},
        {RoomDataEvent(GameModeData(GameStatus::Started)), "02, 01, 01 00 01 00 01 00 01 00 00 02 00 01 00"},
        {Make<TransformSyncEvent>([](auto& event) { event.ServerTime = 1.5f; }, std::vector{kTransform}),
         "03, 01 01" + kTransformHex + "00 00 c0 3f"},
        {Make<SpawnedEvent>(spawned, 1, 2), "04, 01 01, 01 02, 01 03, 01" + kLiveHex + "01" + kRoomPlayerHex},
        {UpdateCharactersEvent({CharacterUpdate(9)}), "05, 01 01, 01 00 01 00 00 00 01 09 00"},
        {ClientUpdateCharactersEvent({ClientCharacterUpdate(9)}), "06, 01 01, 01 00 01 01 09"},
        {CharacterKilledEvent(kDead), "07, 01" + kDeadHex},
        {SpawnBotOrderEvent(1, 2, 3), "08, 01 01, 01 02, 01 03"},
        {TakeControlOverBotEvent(2), "09, 01 02"},
        {GetAllPlayersRequest(), "0a 00*16"},
        {GetAllPlayersResponse({kRoomPlayer}, 7), "0b 00 00, 01 01" + kRoomPlayerHex + "01 07"},
        {GetAllLiveCharactersRequest(), "0c 00*16"},
        {GetAllLiveCharactersResponse({kLive}, 7), "0d 00 00, 01 01" + kLiveHex + "01 07"},
        {GetAllDeadCharactersRequest(), "0e 00*16"},
        {GetAllDeadCharactersResponse({kDead}, 7), "0f 00 00, 01 01" + kDeadHex + "01 07"},
        {GetAllSceneObjectsRequest(), "10 00*16"},
        {GetAllSceneObjectsResponse({kRaft, kRaft}, 7), "11 00 00, 01 02" + kRaftHex + kRaftHex + "01 07"},
        {Make<PingRequest>(ticks), "12 00*16, fe ff*7"},
        {Make<PingResponse>(ticks), "13 00 00, fe ff*7"},
        {GetGameServerTimeRequest(), "14 00*16"},
        {GetGameServerTimeResponse(1500), "15 00 00, 00 80 bb 44"},
        {UpdateSceneObjectEvent({SceneObjectUpdate(9)}), "16, 01 01, 01 00 01 00 00 01 09"},
        {UpdateDeadCharacterEvent({DeadCharacterUpdate(9)}), "17, 01 01, 01 00 01 00 00 01 09 00 00 00 00"},
        {UpdatePlayerEvent({PlayerUpdate(9)}), "18, 01 01, 01 00 01 00 00 01 09"},
        {CountDownEvent(10), "19, 0a"},
        {GetGameModeDataRequest(), "1a 00*16"},
        {GetGameModeDataResponse(3, std::nullopt), "1b 00 00, 01 01 03, 00"},
        {GetTransformsRequest(), "1c 00*16"},
        {GetTransformsResponse({kTransform}), "1d 00 00, 01 01" + kTransformHex},
        {Make<GetCharacterRequest>([](auto& request) { request.SessionId = kGuid; }, 5), "1e aa*16, 01 05"},
        {GetCharacterResponse(kLive), "1f 00 00, 01" + kLiveHex},
        {HeatBeatEvent(), "20"},
        {GameTimerEvent(300), "21, 02 2c 01"},
        {GetPlayerDataRequest(3), "22 00*16, 01 03"},
        {GetPlayerDataResponse(kRoomPlayer), "23 00 00, 01" + kRoomPlayerHex},
        {AttackEvent(3, 7, true, 1.5f, -2, 0.5f), "24, 01 03, 01 07, 01, 00 00 c0 3f, 00 00 00 c0, 00 00 00 3f"},
        {TakeSceneObjectRequest(2, 3), "25 00*16, 01 02, 01 03"},
        {TakeSceneObjectResponse(), "26 00 00"},
        {RaftSpawnCountdownEvent(2, 3, kPosition), "27, 01 02, 01 03, 01" + kPositionHex},
        {ClaimPerkRequest(2, 3), "28 00*16, 01 02, 01 03"},
        {ClaimPerkResponse(), "29 00 00"},
        {ItemPickedUpEvent(2, 3), "2a, 01 02, 01 03"},
        {EscapedEvent(2), "2b, 01 02"},
        {MobSpawnedEvent(kLive, 1.5f, -2), "2c, 00 00 c0 3f, 00 00 00 c0, 01" + kLiveHex},
        {TimersEvent({{9, 300}, {2, 3}}), "2d, 01 02, 01 09 02 2c 01, 01 02 01 03"},
        {EndAttackEvent(2, 3), "2e, 01 02, 01 03"},
        {NpcAttackEvent(2, 3), "2f, 01 02, 01 03"},
        {AddExperienceEvent(5, 300), "30, 01 05, 02 2c 01"},
    };
}

// The code is an argument of its own and need not equal the first byte of `bytes`.
std::unique_ptr<Velmor::MessageBase> DecodeAs(int code, Velmor::ByteSpan bytes) {
    return MessageFactory::DeserializeMessage(static_cast<std::uint8_t>(code), Velmor::BinarySerializer(), bytes);
}

std::string ClassOf(const Velmor::MessageBase& message) {
    // typeid on a reference gives the class of the object itself, not MessageBase.
    return Velmor::FullTypeName(typeid(message));
}

TEST(RoomMessagesTest, EveryCodeHasItsClassBytesAndDelivery) {
    int code = 0;
    for (const auto& [message, bytes] : Examples()) {
        SCOPED_TRACE(ClassOf(*message));
        // Counting up from 1 ties the place in Examples to the code, so a new message needs its
        // example at the matching place.
        EXPECT_EQ(message->OperationCode, ++code);
        EXPECT_EQ(Hex(Encode(*message)), Hex(bytes));
        // The three exceptions are the room data, the transforms and the client's character
        // updates.
        EXPECT_EQ(message->IsReliable(), code != 2 && code != 3 && code != 6);
        EXPECT_FALSE(message->IsOrdered());

        // A field that is written but not read back would fall to its default here and change the
        // bytes of the second writing.
        const auto decoded = DecodeAs(code, bytes);
        EXPECT_EQ(ClassOf(*decoded), ClassOf(*message));
        EXPECT_EQ(Hex(Encode(*decoded)), Hex(bytes));
    }
    EXPECT_EQ(code, 48);
    // The loop has found a class for 48 different codes, so a map of 48 has no entry without an
    // example.
    EXPECT_EQ(MessageFactory::TypesMap().size(), 48);
}

TEST(RoomMessagesTest, NoMessageIsReadFromPartOfItsBytes) {
    for (const auto& [message, bytes] : Examples()) {
        // Size 0 counts too, so HeatBeatEvent, which is its code and nothing else, must still read
        // that byte. The class comes from the uncut bytes[0], so a failure is due to the reading
        // and not to an unknown code.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_THROW(DecodeAs(bytes[0], std::span(bytes).first(size)), Base::Error) << Hex(bytes) << ", " << size;
        }
    }
}

TEST(RoomMessagesTest, WhatIsAbsentOrRefusedLeavesItsBytesOut) {
    // Each of the two absent records is one 00, while the spawn point is a plain int whose 0 still
    // takes two bytes.
    ExpectWire(SpawnedEvent(1, 2), "04, 01 01, 01 02, 01 00, 00, 00");
    ExpectWire(TransformSyncEvent(), "03, 01 00, 00*4");
    ExpectWire(TimersEvent(), "2d, 01 00");
    ExpectWire(GetCharacterResponse(), "1f 00 00, 00");
    ExpectWire(GetAllPlayersResponse(), "0b 00 00, 01 00, 01 00");
    ExpectWire(GetGameModeDataResponse(), "1b 00 00, 00, 00");
    // A refusal ends after the status 04 and its text. The empty list and the count that a success
    // would add are left out, and the reader must not look for them.
    ExpectWire(GetAllPlayersResponse("x"), "0b 04 01 78");
    const auto refused = Decode<GetAllPlayersResponse>("0b 04 01 78");
    EXPECT_TRUE(!refused.Success() && refused.Message == "x" && refused.Records.empty());
}

TEST(RoomMessagesTest, ATimerThatComesTwiceFailsTheRead) {
    // Key 9 comes with 1 and then with 2, and the read fails instead of letting the later value
    // win.
    EXPECT_EQ(ErrorOf([] { Decode<TimersEvent>("2d, 01 02, 01 09 01 01, 01 09 01 02"); }),
              "Error serializing Dictionary<int, int>: An item with the same key has already been added");
}

TEST(MessageFactoryTest, TheArgumentAloneChoosesTheClass) {
    // The room's codes are 1 to 48, so 0 and 49 lie just outside them.
    for (const int code : {0, 49, 255}) EXPECT_THROW(DecodeAs(code, FromHex("20")), Base::KeyNotFoundError) << code;

    // 32 is 0x20. The two bytes behind it stay unread and cause no error.
    EXPECT_EQ(Hex(Encode(*DecodeAs(32, FromHex("20 ff ff")))), "20");
    // The argument 5 picks UpdateCharactersEvent although the first byte is 06. That byte still
    // lands in OperationCode, so the code of a decoded message does not prove its class.
    const auto message = DecodeAs(5, FromHex("06, 01 00, ff"));
    EXPECT_EQ(message->OperationCode, 6);
    EXPECT_NO_THROW(Velmor::MessageCast<UpdateCharactersEvent>(*message));
    EXPECT_THROW(Velmor::MessageCast<ClientUpdateCharactersEvent>(*message), Velmor::InvalidCastError);
}

TEST(MessageFactoryTest, ReadsOnlyItsRange) {
    const auto decode = [](int offset, int length) {
        // 25 is 0x19, the byte at offset 1. The ff on either side lies outside the message.
        return MessageFactory::DeserializeMessage(25, Velmor::BinarySerializer(), FromHex("ff 19 0a ff"), offset,
                                                  length);
    };
    EXPECT_EQ(Hex(Encode(*decode(1, 2))), "19 0a");
    // One byte holds the code but not the count behind it, so the stream ends early. Four bytes
    // from offset 1 would reach 5 in an array of 4, which is refused as a wrong argument instead.
    EXPECT_THROW(decode(1, 1), Velmor::EndOfStreamError);
    EXPECT_THROW(decode(1, 4), Base::ArgumentError);
}

TEST(MessageFactoryTest, TheFrameworksMapHasItsCodesWithoutAGap) {
    const MessageFactory::MessageMap map = MessageFactory::CreateMessageMap2();
    // An entry is a function that makes a message, and that message must carry the entry's key.
    // These codes run from 0 to 23 and overlap with the room's, so a code has a meaning only
    // together with its map.
    for (std::uint8_t code = 0; code < 24; ++code) EXPECT_EQ(map.At(code)()->OperationCode, code);
}

}  // namespace
}  // namespace Shared::Data
