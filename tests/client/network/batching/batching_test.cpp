/*
 * Checks how messages are gathered into packets, read back out and sent on a timer. The queue
 * tests fill a PacketQueue directly and look at its bytes or sizes, and the reader test goes the
 * other way, from bytes to message positions. The sender tests run the whole path: a message is
 * serialized, queued for its peer, and handed to RecordingPeer once the batch sender is started
 * and the manual clock reaches a tick.
 */
#include "base/manual_time.h"
#include "client/network/batching/bundle.h"
#include "client/network/batching/packet_queue.h"
#include "client/network/batching/velmor_sender.h"
#include "framework/messages/session_messages.h"
#include "tests/support/recording_logger.h"
#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Lengths = std::vector<std::size_t>;
using Texts = std::vector<std::string>;

constexpr DeliveryOptions kReliable{.IsReliable = true};

Lengths LengthsOf(const IPacketQueue& queue) {
    Lengths lengths;
    for (const auto& packet : queue) lengths.push_back(packet->Data().size());
    return lengths;
}

TEST(PacketQueueTest, MessagesShareAPacketBehindTheirLengths) {
    PacketQueue queue(300);
    queue.Enqueue(kReliable, Bytes(10, 1));
    queue.Enqueue(kReliable, Bytes(4, 2), Bytes(6, 3));
    queue.Enqueue(kReliable, Bytes(256, 4));

    // A packet is a count byte, then a two-byte little-endian length before each message. Spans
    // given in one Enqueue form one message, so 4 + 6 bytes are written as 0a 00.
    EXPECT_EQ(Hex(queue.TryDequeue()->Data()), Hex(FromHex("03, 0a 00 01*10, 0a 00 02*4 03*6, 00 01 04*256")));
    EXPECT_EQ(queue.TryDequeue(), nullptr);
}

TEST(PacketQueueTest, MessageJoinsWhileItsOwnBytesFitTheLimit) {
    // The limit is compared with the packet's size plus the message's own bytes, without its two
    // length bytes. After 247 the packet holds 1 + 2 + 247 = 250: 50 more makes 300 and joins,
    // giving 302, while 51 makes 301 and opens a packet of 54. A message above the limit still
    // goes out, alone.
    const std::pair<Lengths, Lengths> cases[] = {{{247, 50}, {302}}, {{247, 51}, {250, 54}}, {{400, 1}, {403, 4}}};
    for (const auto& [messages, packets] : cases) {
        PacketQueue queue(300);
        for (const std::size_t length : messages) queue.Enqueue(kReliable, Bytes(length));
        EXPECT_EQ(LengthsOf(queue), packets);
    }
}

TEST(PacketQueueTest, ChangeOfDeliveryStartsANewPacket) {
    PacketQueue queue(300);
    // The third message does not go back to the first packet although their options match, which
    // keeps the order of sending.
    for (const DeliveryOptions options : {kReliable, {}, kReliable, {true, true}}) queue.Enqueue(options, Bytes(1));
    EXPECT_EQ(queue.Count(), 4);
}

TEST(PacketQueueTest, CountAndLengthFieldsNeverWrap) {
    PacketQueue queue(100'000);
    for (int i = 0; i < 256; ++i) queue.Enqueue(kReliable, Bytes(1));
    // One message of 65536 bytes would not fit the 16-bit length. The refusal must leave the queue
    // as it was, as the lengths below show.
    EXPECT_THROW(queue.Enqueue(kReliable, Bytes(65535), Bytes(1)), Base::ArgumentError);
    queue.Enqueue(kReliable, Bytes(65535));

    // The count byte ends at 255, so message 256 opens a second packet of 4 bytes, which the big
    // message then joins with 2 + 65535.
    EXPECT_EQ(LengthsOf(queue), (Lengths{1 + 255 * 3, 4 + 65537}));
}

TEST(BatchReaderTest, YieldsTheMessagesBeforeAFault) {
    const auto read = [](std::string_view hex, int offset = 0) {
        const Bytes batch = FromHex(hex);
        std::string found;
        try {
            for (BatchReader reader = PacketInfo::GetOffsetInfo(batch, offset); const auto place = reader.Next();) {
                found += fmt::format("({}, {})", place->Offset, place->Length);
            }
        } catch (const Base::FormatError&) {
            found += '!';
        }
        return found;
    };
    EXPECT_EQ(read("02, 01 00 41, 02 00 42 43"), "(3, 1)(6, 2)");
    EXPECT_EQ(read("ff, 01, 01 00 41, ff", 1), "(4, 1)");
    EXPECT_EQ(read(""), "");
    // The count promises two messages, but the second is absent, has half a length, lacks a byte,
    // or claims 65535 bytes. The first is still yielded before the error.
    for (const std::string rest : {"", "02", "02 00 42", "ff ff"}) EXPECT_EQ(read("02, 01 00 41," + rest), "(3, 1)!");
}

struct RecordingPeer final : IPeerSender {
    void Send(const IPacketInfo& packet) override {
        // The flag is cleared before the throw, so one send fails and the next is recorded.
        if (std::exchange(FailsNext, false)) throw Base::Error("no route");
        Packets.push_back(Hex(packet.Data()) + (packet.Options().IsReliable ? "" : " unreliable"));
    }
    int Mtu() const override { return 0; }

    Texts Packets;
    bool FailsNext = false;
};

struct PacketBatchSenderTest : testing::Test {
    void Send(const MessageBase& message) { Messages->Send(message, Peer); }

    Base::ManualTime Time;
    RecordingLogger Logger;
    TaskSchedulerFactory Schedulers{Logger};
    ClientPacketSenderConfig Config{300, 20, 64};
    PacketBatchSender Batches{Schedulers, Config};
    BinarySerializer Serializer;
    std::unique_ptr<IVelmorMessageSender> Messages = VelmorMessageSenderFactory(Serializer, Config).Create(Batches);
    std::shared_ptr<RecordingPeer> Peer = std::make_shared<RecordingPeer>();
};

TEST_F(PacketBatchSenderTest, QueuedMessagesLeaveOnTheNextTick) {
    Batches.Start(false);
    EXPECT_EQ(ErrorOf([&] { Batches.Start(false); }), "PacketSender already started");
    Time.Advance();

    Send(PingEvent());
    // The result counts the message's bytes, here fe 07, without the packet's count and length.
    EXPECT_EQ(VelmorSender(Serializer, Batches, Config).Send(BundleMessageWrapper(ConnectedEvent()), kReliable, Peer),
              2);
    Time.Advance(19ms);
    EXPECT_TRUE(Peer->Packets.empty());

    Time.Advance(1ms);
    EXPECT_EQ(Peer->Packets, (Texts{"01 01 00 02 unreliable", "01 02 00 fe 07"}));
}

TEST_F(PacketBatchSenderTest, StopAndCleanupDropWhatWaits) {
    const auto other = std::make_shared<RecordingPeer>();
    Send(PingEvent());
    Send(ConnectedEvent());
    Messages->Send(PingEvent(), other);
    EXPECT_EQ(Batches.GetMaxQueueSIze(), 2);
    // Three packets wait for two peers, and 3 / 2 is rounded down.
    EXPECT_EQ(Batches.GetAverageQueueSize(), 1);

    Messages->CleanupPeerData(other);
    EXPECT_EQ(Batches.GetKnownPeersCount(), 1);
    Batches.Start(false);
    Batches.Stop();
    EXPECT_EQ(Batches.GetAverageQueueSize(), 0);

    // Stop drops what was queued before it, but a message queued while stopped waits for the next
    // Start.
    Send(DisconnectEvent());
    Time.Advance(1s);
    EXPECT_TRUE(Peer->Packets.empty());
    Batches.Start(false);
    Time.Advance();
    EXPECT_EQ(Peer->Packets, Texts{"01 01 00 06"});
}

TEST_F(PacketBatchSenderTest, FailedSendLosesOnePacketAndEndsTheTick) {
    Send(PingEvent());
    Send(ConnectedEvent());
    Peer->FailsNext = true;
    Batches.Start(false);
    Time.Advance();
    EXPECT_TRUE(Peer->Packets.empty());
    EXPECT_TRUE(Logger.TakeErrors().ends_with("executing error: no route"));

    Time.Advance(20ms);
    EXPECT_EQ(Peer->Packets, Texts{"01 01 00 07"});
}

}  // namespace
}  // namespace Velmor
