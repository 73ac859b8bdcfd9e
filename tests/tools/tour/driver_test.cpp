/*
 * Checks that one step of the driver lets a local web server answer a request before the clock
 * moves. The server's handler notes the clock when it is asked, and the test compares that with
 * the time at which the request was sent.
 */
#include "tools/tour/driver.h"

#include <atomic>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/routing/router_messages.h"
#include "tests/support/poll_until.h"
#include "tools/dev-server/server_options.h"
#include "tools/dev-server/web_service.h"

namespace Tour {
namespace {

using namespace std::chrono_literals;

TEST(DriverTest, AWebServerAnswersWhatAFrameAskedBeforeTheClockMoves) {
    Driver driver;
    driver.Start();
    // Stands for "no answer yet", as no elapsed time is this small.
    constexpr Base::TimeSpan kUnanswered = Base::TimeSpan::min();
    // Atomic, because the handler and the test may be on different threads.
    std::atomic<Base::TimeSpan> answeredAt = kUnanswered;
    DevServer::WebService web(0);
    web.Serve<Velmor::GetServerInfoListRequest>([&](const Velmor::GetServerInfoListRequest&) {
        answeredAt = Base::Time::Elapsed();
        return Velmor::GetServerInfoListResponse();
    });
    web.Start();
    // Early in the step's time, and patient: an answer that comes while the clock moves comes in here.
    const Base::Timer early(1ms, {},
                            [&] { (void)Testing::PollUntil([&] { return answeredAt.load() != kUnanswered; }, 5s); });

    const Base::TimeSpan askedAt = Base::Time::Elapsed();
    const auto reply =
        driver.Device().Http.Send({.Method = Platform::HttpRequest::Verb::Post,
                                   .Url = fmt::format("http://{}:{}/{}", DevServer::kAddress, web.Port(),
                                                      Velmor::GetServerInfoListRequest::kEndPoint),
                                   .Body = Velmor::BinarySerializer().Serialize(Velmor::GetServerInfoListRequest())});
    driver.Step();

    // Exact equality: had the clock moved at all before the handler ran, the times would differ.
    EXPECT_EQ(answeredAt.load(), askedAt);
    EXPECT_TRUE(reply.IsCompleted());
}

}  // namespace
}  // namespace Tour
