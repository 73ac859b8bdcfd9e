/*
 * Sends requests through the client's request sender and web requester against scripted HTTP
 * replies, and checks what goes out and how failures come back. Replies are used up in the order
 * they were lined up, and a request that finds none fails with "Nobody there". The request sender
 * turns failures into responses with a result code and a message, whereas the web requester
 * returns nothing or throws, depending on its configuration.
 */
#include "client/network/peer/request_sender.h"

#include "client/network/http/web_requester.h"
#include "framework/rooms/room_flow_messages.h"
#include "tests/client/network/offline_client.h"

namespace Code::Network {
namespace {

using namespace std::chrono_literals;
using namespace Velmor;
using Testing::FromHex;

class RequestSenderTest : public Testing::OfflineClientTest {
protected:
    CanJoinRoomResponse Send(const CanJoinRoomRequest& request = {}) {
        return Await(Service<IRequestSender>().SendRequest<CanJoinRoomResponse>("http://host:1", request));
    }
};

TEST_F(RequestSenderTest, PostsTheEnvelopeToItsEndpointAndReadsTheReply) {
    CanJoinRoomRequest request;
    request.SessionId = Base::Guid::NewGuid();
    // The bytes are the result code, an empty message and CanJoin.
    Http.Answer(FromHex("00 00 01"));

    const CanJoinRoomResponse response = Send(request);

    EXPECT_TRUE(response.Success() && response.CanJoin);
    const Platform::HttpRequest& post = Http.Requests.at(0);
    EXPECT_EQ(post.Method, Platform::HttpRequest::Verb::Post);
    EXPECT_EQ(post.Url, "http://host:1/canjoinroom");
    EXPECT_EQ(post.ContentType, "application/octet-stream");
    EXPECT_EQ(post.Body, BinarySerializer().Serialize(request));
    EXPECT_EQ(post.Timeout, 2000ms);
}

TEST_F(RequestSenderTest, TheServersRefusalComesBackUnchanged) {
    Http.Refuse("Who are you?");

    const CanJoinRoomResponse response = Send();

    EXPECT_EQ(response.ResultCode, ResultCode::NotAuthorized);
    EXPECT_EQ(response.Message, "Who are you?");
    // A refusal by the server is a valid reply, so it is not logged as an error.
    EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(RequestSenderTest, EveryFailureBecomesAResponseAndOneErrorLine) {
    EXPECT_EQ(Send().Message, "Nobody there");
    // The replies break off at different places: before the result code, before CanJoin, and
    // inside a message that announces 127 bytes but has one.
    for (const char* reply : {"", "00 00", "00 7f 41"}) {
        Http.Answer(FromHex(reply));
        EXPECT_EQ(Send().ResultCode, ResultCode::SendRequestError) << reply;
    }
    // The unanswered request is logged with the same prefix as the three unreadable replies, hence
    // 4.
    EXPECT_EQ(Log.Count("Backend response deserializing error (CanJoinRoomRequest): "), 4);

    CanJoinRoomRequest aimless;
    aimless.EndPoint.clear();
    EXPECT_EQ(Send(aimless).Message, "Endpoint is not set for this request");
    // The request without an endpoint fails before it reaches HTTP, so the requests stay at 4
    // while the errors grow to 5.
    EXPECT_EQ(Http.Requests.size(), 4);
    EXPECT_EQ(Log.Errors().size(), 5);
}

TEST_F(RequestSenderTest, TheWebRequesterRaisesAFailureOnlyWhenConfiguredTo) {
    struct Throwing final : IWebRequesterConfigProvider {
        int RequestTimeoutMilliseconds() const override { return 1; }
        int RequestStreamTimeoutMilliseconds() const override { return 1; }
        bool EnableThrowingExceptions() const override { return true; }
    } const config;
    WebRequesterSystem throwing(config, Http);

    // No reply is lined up for this call or the next, so both meet the same failure and differ
    // only in configuration.
    EXPECT_EQ(Await(Service<IWebRequester>().GetStringAsync("http://host")), std::nullopt);
    EXPECT_EQ(FailureOf(throwing.GetStringAsync("http://host")),
              "Exception occured during request to 'http://host': Nobody there");
    Http.Answer(FromHex("68 69"));
    EXPECT_EQ(Await(throwing.GetStringAsync("http://host")), "hi");
}

}  // namespace
}  // namespace Code::Network
