/*
 * Exercises the client's room API against scripted UDP and HTTP and a clock that the tests move by
 * hand. The cases go from calls made outside a room, through joins that can't start or that time
 * out, to joins whose scene is replaced halfway. Tests that join first call Restart to choose the
 * connection type, then look at the task's outcome, the sockets and the room id.
 */
#include "framework/rooms/room_flow_messages.h"
#include "shared/model/room/events.h"
#include "shared/model/room/requests.h"
#include "tests/client/network/offline_client.h"

namespace Code::Network {
namespace {

using namespace std::chrono_literals;
using namespace Shared::Data;

constexpr int kOnline = 1;

using RoomApiTest = Testing::OfflineClientTest;

TEST_F(RoomApiTest, OutsideARoomNothingIsSent) {
    IRoomApi& room = Client->Room();

    // Outside a room the calls fail in different ways: an event is only logged, Disconnect still
    // completes, a request gets a response with an error code, and GetRtt throws.
    room.SendEvent(HeatBeatEvent());
    room.Disconnect().Result();
    const auto response = room.SendRequest<PingResponse>(PingRequest()).Result();

    EXPECT_EQ(response.ResultCode, Velmor::ResultCode::RequestProcessingError);
    for (const std::string call : {"SendEvent", "Disconnect", "SendRequest"})
        EXPECT_EQ(Log.Count(call + " error: not in room"), 1);
    EXPECT_EQ(Testing::ErrorOf([&] { room.GetRtt(); }), "Peer is null");
    EXPECT_EQ(*Client->Disconnects, 0);
}

TEST_F(RoomApiTest, AConnectWithNowhereToGoFailsWithoutOpeningASocket) {
    const std::pair<ConnectType, std::string> cases[] = {
        {ConnectType::Cluster, "_route is null"},
        {ConnectType::Pair, "Not supported with the connect type Pair"},
        {ConnectType::DebugServer, "Nobody there"},
    };
    for (const auto& [connectType, error] : cases) {
        Restart({.ConnectType = connectType});
        // The callback reports a test failure if it runs, so a connect that fails must not call
        // it.
        EXPECT_EQ(FailureOf(Client->Room().Connect(kOnline, "id", "Ann", [] { ADD_FAILURE(); })), error);
    }
    EXPECT_TRUE(Udp.CalledPorts.empty());
}

TEST_F(RoomApiTest, AServerThatNeverSpeaksCancelsTheJoinAfterThirtySecondsAndIsLeft) {
    Restart({.ConnectType = ConnectType::Standalone, .DebugServerGameServerPort = 10});
    const Base::Task<> connect = Client->Connect(kOnline, "Ann");

    // The two advances stop at 29.9 s and 30.1 s, which pins the deadline to within 100 ms of
    // thirty seconds on either side.
    Advance(29900ms);
    EXPECT_FALSE(connect.IsCompleted());
    Advance(200ms);

    EXPECT_EQ(connect.Status(), Base::TaskStatus::Canceled);
    EXPECT_EQ(Udp.OpenSockets, 0);
    EXPECT_EQ(Client->Room().RoomId(), std::nullopt);
}

TEST_F(RoomApiTest, AServerNameThatIsSlowToLookUpHoldsUpNoFrameAndFailsTheJoinAtItsDeadline) {
    Restart({.ConnectType = ConnectType::Standalone,
             .DebugServerGameServerAddress = std::string(Udp.kSlowName),
             .DebugServerGameServerPort = 10});
    const Base::Task<> connect = Client->Connect(kOnline, "Ann");
    // Connect has already returned here while the lookup is still pending, so the caller's frame
    // wasn't blocked by it.
    EXPECT_EQ(Udp.SlowLookups(), 1) << "the join looked its server's name up where its step ran";

    Advance(29900ms);
    EXPECT_FALSE(connect.IsCompleted());
    Advance(200ms);

    EXPECT_EQ(connect.Status(), Base::TaskStatus::Canceled);
    EXPECT_EQ(Udp.SlowLookups(), 1) << "the join waited for the name past its deadline";
    EXPECT_TRUE(Udp.CalledPorts.empty());
    EXPECT_EQ(Client->Room().RoomId(), std::nullopt);
    // The join gave up without waiting for its lookup, which is still held at this point and has
    // to be released before the test ends.
    Udp.LetSlowNamesGo();
}

TEST_F(RoomApiTest, AJoinDoesNotOutliveItsScene) {
    Restart({.ConnectType = ConnectType::Standalone});
    Client->Connect(kOnline, "Ann");
    // Asserted because the zero after the scene change proves something only if a socket was open
    // before it.
    ASSERT_EQ(Udp.OpenSockets, 1);
    Client->ReplaceScene();
    EXPECT_EQ(Udp.OpenSockets, 0);

    Restart({.ConnectType = ConnectType::DebugServer});
    // Holds back the HTTP answer, and must come before Connect so that the room's creation is
    // still pending when the scene goes.
    const auto created = Http.AnswerLater();
    Client->Connect(kOnline, "Ann");
    Client->ReplaceScene();
    // The answer is a success that arrives too late. The advance gives a join that had survived
    // its scene the time to act on it and open a socket.
    created.TrySetResult(Velmor::BinarySerializer().Serialize(Velmor::CreateRoomResponse(Base::Guid::NewGuid())));
    Advance(100ms);
    EXPECT_EQ(Udp.OpenSockets, 0);
}

}  // namespace
}  // namespace Code::Network
