#pragma once

#include "base/manual_time.h"
#include "client/network/batching/packet_queue.h"
#include "client/network/peer/joining_peer.h"
#include "tests/support/recording_logger.h"
#include "tests/support/scripted_transport.h"
#include "tests/support/wire.h"

namespace Testing {

/// A client peer's surroundings, with the test playing its servers.
struct PeerFixture : testing::Test {
    /// Lets the peer receive, dispatch, take its next step and send.
    virtual void Pump() { Time.Advance(std::chrono::milliseconds(60)); }

    /// The server sends these messages in one batch.
    void Say(std::initializer_list<std::string> messages) {
        Velmor::PacketQueue queue(1000);
        for (const std::string& message : messages) queue.Enqueue({}, FromHex(message));
        const auto batch = queue.TryDequeue();
        Link().Deliver({batch->Data().begin(), batch->Data().end()});
        Pump();
    }
    void Say(const std::string& message) { Say({message}); }

    /// The peer has sent just these messages since the last look.
    void ExpectSent(std::initializer_list<std::string> messages) {
        std::vector<Velmor::Bytes> expected;
        for (const std::string& message : messages) expected.push_back(FromHex(message));
        EXPECT_EQ(Link().TakeMessages(), expected);
    }

    ScriptedLink& Link() { return Transport->Link(); }
    Velmor::PeerServices Services() {
        return {Logger, std::make_shared<Velmor::TaskSchedulerFactory>(*Logger),
                std::make_shared<Velmor::BinarySerializer>(), nullptr, Transport};
    }
    void TearDown() override { EXPECT_EQ(Logger->TakeErrors(), ""); }

    const Base::Guid Session = Decode<Base::Guid>("55*16");
    const Base::Guid Room = Decode<Base::Guid>("aa*16");
    /// A `JoinInfo`, as an event or a response carries it.
    static std::string JoinInfoHex(std::string_view status) {
        return fmt::format("01, 01 00, 01 67, 09 00, aa*16, {}, 01 01, 01 08, 00", status);
    }

    Base::ManualTime Time;
    std::shared_ptr<RecordingLogger> Logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<ScriptedTransport> Transport = std::make_shared<ScriptedTransport>();
};

}  // namespace Testing
