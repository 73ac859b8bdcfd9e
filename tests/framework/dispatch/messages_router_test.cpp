/*
 * Checks how a raw message reaches its handler, how failures are reported and how an event keeps
 * its subscriptions. The router decodes the message and calls the handler that Dispatcher
 * registered for its code. The handler notes the session in Seen, and its return value comes back
 * as Handled.
 */
#include "framework/dispatch/messages_router.h"

#include "framework/dispatch/game_event.h"
#include "framework/messages/session_messages.h"
#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;
using namespace Handling;
using Sessions = std::vector<Base::Guid>;

struct PingHandler final : IMessageHandler<PingResponse, Sessions> {
    bool Handle(const PingResponse& message, Base::Guid sessionId, Sessions& seen) override {
        if (!message.Success()) throw Base::Error(message.Message);
        seen.push_back(sessionId);
        return message.SourceTicks > 0;
    }
};

class Dispatcher final : public MessagesDispatcherBase<Sessions> {
    void Initialize() override { RegisterHandler<PingResponse>(std::make_shared<PingHandler>()); }
};

struct MessagesRouterTest : testing::Test {
    // The text must hold at least one byte, since the first is taken as the operation code. The
    // router still gets the whole message, code included.
    MessageResult Route(std::string_view hex) {
        const Bytes bytes = FromHex(hex);
        return Router.Route(BinarySerializer(), bytes[0], bytes, Session, Seen);
    }

    MessagesRouter<Sessions> Router = MessagesRouterFactory::Create<Sessions, Dispatcher>();
    Base::Guid Session = Base::Guid::NewGuid();
    Sessions Seen;
};

TEST_F(MessagesRouterTest, MessageReachesTheFirstHandlerOfItsCode) {
    // Dispatcher has already registered a handler for this code, and that one stays in place, as
    // the next Route shows.
    EXPECT_THROW(Router.RegisterHandler(PingResponse::kOperationCode, nullptr), Base::DuplicateKeyError);

    // Code 9, result 0, an empty text, then 5 as eight bytes, lowest first.
    const MessageResult result = Route("09 00 00 05 00*7");

    EXPECT_TRUE(result.Handled);
    EXPECT_EQ(MessageCast<PingResponse>(*result.DeserializedMessage).SourceTicks, 5);
    EXPECT_EQ(Seen, Sessions{Session});
    EXPECT_FALSE(Route("09 00 00 00*8").Handled);
}

TEST_F(MessagesRouterTest, FailuresNameTheCodeAndKeepTheirCause) {
    EXPECT_EQ(ErrorOf([&] { Route("2a"); }), "Message with code 42  not supported.");
    // The message ends right after its code, so reading the rest of it fails.
    EXPECT_EQ(ErrorOf([&] { Route("09"); }), "Error processing with code 9");
    try {
        // Result 4 and the text "x" decode well. It is the handler that throws, and its error is
        // kept as Inner.
        Route("09 04 01 78");
        ADD_FAILURE();
    } catch (const MessageProcessingException& error) {
        EXPECT_EQ(Base::ErrorText(error.Inner), "x");
    }
}

TEST(GameEventTest, UnsubscribingTakesBackTheLastSubscriptionOnly) {
    using Ring = GameEvent<std::string&>;
    Ring ring;
    const auto a = std::make_shared<Ring::Function>([](std::string& heard) { heard += 'a'; });
    const auto b = std::make_shared<Ring::Function>([&](std::string& heard) {
        heard += 'b';
        ring.Clear();
    });
    // Taking back the last a leaves a, b, a. Though b clears the ring in the middle of the call,
    // the a after it still runs, which gives "aba". The second Invoke finds nothing to call.
    for (const auto& callback : {a, b, a, a}) ring.Subscribe(callback);
    ring.Unsubscribe(a);

    std::string heard;
    ring.Invoke(heard);
    ring.Unsubscribe(a);
    ring.Invoke(heard);

    EXPECT_EQ(heard, "aba");
}

}  // namespace
}  // namespace Velmor
