/*
 * Checks how a message handler treats handlers that come, go or fail in the middle of a dispatch.
 * Each handler made by the fixture adds its letter to one shared string, and a dispatch returns
 * that string and empties it, so "ac" shows who ran and in what order.
 */
#include "client/network/peer/message_handler.h"

#include "framework/messages/session_messages.h"
#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;

struct MessageHandlerTest : testing::Test {
    Base::Guid On(char name, bool callOnce, std::function<void()> then = [] {}) {
        return Handlers.RegisterOperationHandler<PingEvent>(
            [this, name, then](const PingEvent&) {
                Heard += name;
                then();
            },
            callOnce);
    }
    std::string Dispatch() {
        Handlers.ProcessMessage(PingEvent::kOperationCode, FromHex("02"));
        return std::exchange(Heard, {});
    }

    MessageHandler Handlers;
    std::string Heard;
};

TEST_F(MessageHandlerTest, ChangesDuringADispatchNeverAddToIt) {
    Base::Guid removed;
    // 'd' joins too late for the running dispatch and 'b' leaves before its turn, which gives
    // "ac". 'a' and 'd' run once each, so "cd" and then "c" follow.
    On('a', true, [&] {
        On('d', true);
        Handlers.UnregisterOperationHandler(removed);
    });
    removed = On('b', false);
    On('c', false);

    EXPECT_EQ(Dispatch(), "ac");
    EXPECT_EQ(Dispatch(), "cd");
    EXPECT_EQ(Dispatch(), "c");
}

TEST_F(MessageHandlerTest, MessageIsReadOnlyWhenAHandlerWantsIt) {
    const Bytes truncated = FromHex("09");
    EXPECT_FALSE(Handlers.ProcessMessage(9, truncated));

    const Base::Guid id = Handlers.RegisterOperationHandler<PingResponse>([](auto&) {});
    EXPECT_THROW(Handlers.ProcessMessage(9, truncated), MessageHandleException);

    EXPECT_TRUE(Handlers.UnregisterOperationHandler(id));
    EXPECT_FALSE(Handlers.UnregisterOperationHandler(id));
    // The code stays known after its last handler has gone, so the result is true, but the bytes
    // are not read and cannot throw.
    EXPECT_TRUE(Handlers.ProcessMessage(9, truncated));
}

TEST_F(MessageHandlerTest, FailureSkipsTheRemainingHandlers) {
    On('a', true, [] { throw Base::Error("oops"); });
    On('b', true);

    EXPECT_EQ(ErrorOf([&] { Handlers.ProcessMessage(PingEvent()); }),
              "ClientOnPackageReceived error: processing message 2 in handler PingEvent oops");
    // The 'a' is left over from the dispatch that threw. Its one call is spent, so this time only
    // 'b' runs.
    EXPECT_EQ(Dispatch(), "ab");
}

TEST_F(MessageHandlerTest, SecondClassOfOneCodeIsACastError) {
    struct Namesake final : Event<Namesake, PingEvent::kOperationCode> {};
    On('a', false);
    Handlers.RegisterOperationHandler<Namesake>([](auto&) { ADD_FAILURE(); });

    EXPECT_THROW(Dispatch(), MessageHandleException);
}

}  // namespace
}  // namespace Velmor
