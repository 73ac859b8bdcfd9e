/*
 * Runs the dev server as a child process for each test and judges it from outside, by what its web
 * port answers and by what /proc says of its sockets and memory. The fixture starts the process,
 * learns the port from the first line that it prints, and offers helpers that time an ordinary
 * request, flood a connection or exchange raw bytes. The tests compare whole answers and then load
 * the server with slow or endless clients, checking that ordinary requests stay quick and that
 * connections, time and memory stay within the limits below.
 */
#include "tools/dev-server/web_service.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "base/child_process.h"
#include "platform/net/http_client.h"
#include "tests/support/poll_until.h"
#include "tests/support/wire.h"
#include "tests/tools/dev-server/slow_clients.h"

namespace DevServer {
namespace {

using namespace std::chrono_literals;
using Testing::SlowCrowd;
using Pace = SlowCrowd::Pace;
using WhenCut = SlowCrowd::WhenCut;

/// What the server promises, as docs/protocol.md tells it.
constexpr int kMostConnections = 64;
constexpr auto kHeadTime = 1s;
constexpr auto kBodyTime = 2s;
// 16 MiB, for all the floods of a case together and not for each connection.
constexpr std::size_t kMostMemoryGrowth = 16 << 20;

// A hundred times the largest body that the server takes, 1 << 20 bytes. `Flood` gives up at this
// size, so a connection that was cut off must have sent less.
constexpr std::size_t kFloodSize = 100 << 20;

/// ThreadSanitizer's shadow takes several times the memory that it watches.
#if __has_feature(thread_sanitizer)
constexpr bool kShadowedMemory = true;
#else
constexpr bool kShadowedMemory = false;
#endif

/// The server as a process of its own, measured from outside: its sockets and its memory, in /proc.
class WebServiceTest : public testing::Test {
protected:
    // `Process` is already running here, since members are built before the constructor's body.
    // Reading its line also waits until the server has come up.
    WebServiceTest() {
        int httpPort = 0;
        int udpPort = 0;
        // A missing line becomes an empty string, for which `sscanf` returns EOF and not 2, so a
        // server that dies early ends in the error as well.
        if (std::sscanf(Process.ReadLine().value_or("").c_str(), "listening http=%d udp=%d", &httpPort, &udpPort) != 2)
            throw Base::Error("The server did not start");
        Port = static_cast<std::uint16_t>(httpPort);
    }

    /// A failure fails the test.
    std::chrono::steady_clock::duration TimeOfAnOrdinaryRequest() const {
        const auto start = std::chrono::steady_clock::now();
        try {
            Platform::HttpClient().SendBlocking(
                {.Method = Platform::HttpRequest::Verb::Post,
                 .Url = fmt::format("http://{}:{}/Server/GetServerInfoList", kAddress, Port),
                 .Body = Testing::FromHex("00*16 00 00"),
                 .Timeout = 5s});
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // A failed request returns its time too, so a caller's limit is checked on top of the
        // failure, and the timeout keeps the wait to about 5 s.
        return std::chrono::steady_clock::now() - start;
    }

    // Each entry of /proc/<pid>/fd is a link, and a socket's link reads like "socket:[12345]".
    int Sockets() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Proc() / "fd")) {
            // The server may close a descriptor between the listing and this read. With an error
            // code, the call then gives an empty path, which counts as 0, where it would otherwise
            // throw.
            std::error_code unreadable;
            count += std::filesystem::read_symlink(entry, unreadable).string().starts_with("socket:") ? 1 : 0;
        }
        return count;
    }

    /// As from now.
    void ResetPeakMemory() const { std::ofstream(Proc() / "clear_refs") << "5"; }
    /// Such as "VmRSS:".
    std::size_t Memory(std::string_view field) const {
        // A line such as "VmRSS:    1234 kB" loses its field name; `stoul` skips the blanks and
        // stops before "kB", and the shift turns 1234 kB into 1263616 bytes.
        std::ifstream status(Proc() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field)) return std::stoul(line.substr(field.size())) << 10;
        }
        throw Base::Error(fmt::format("No {} in the status", field));
    }

    /// Sends `head`, then `filler` over and over, until 100 MB have gone or the server has cut it off, within 20 s.
    /// Returns the bytes that it could send, or nothing if it wasn't cut off.
    std::optional<std::size_t> Flood(const std::string& head, const std::string& filler) const {
        const int connection = Testing::ConnectToWebPort(Port);
        // A server that stops reading without closing would block `send` for good. With this limit
        // it returns EAGAIN after a second, and the loop looks at its deadline again.
        const timeval patience{.tv_sec = 1, .tv_usec = 0};
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        std::size_t sent = 0;
        bool cut = false;
        const auto until = std::chrono::steady_clock::now() + 20s;
        // `rest` is what is left of the current piece. A partial send goes on where it stopped, so
        // the chunks of a chunked filler keep their framing.
        for (std::string_view rest = head; !cut && sent < kFloodSize && std::chrono::steady_clock::now() < until;) {
            if (rest.empty()) rest = filler;
            // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise
            // SIGPIPE and end the test process.
            const ssize_t count = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (count > 0) {
                sent += static_cast<std::size_t>(count);
                rest.remove_prefix(static_cast<std::size_t>(count));
            }
            // A timeout or an interrupted call is no cut; other errors, such as EPIPE or
            // ECONNRESET, mean that the connection is gone.
            cut = count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
        }
        close(connection);
        return cut ? std::optional(sent) : std::nullopt;
    }

    /// Sends all of `request` on a connection of its own, and returns all of the answer, within 5 s.
    std::string Exchange(std::string_view request) const {
        // Reads until the server closes the connection, an error occurs or nothing comes for 5 s,
        // so whatever follows the expected answer would show up in the comparison.
        const int connection = Testing::ConnectToWebPort(Port);
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        std::string answer;
        char bytes[4096];
        for (ssize_t count; (count = recv(connection, bytes, sizeof bytes, 0)) > 0;) answer.append(bytes, count);
        close(connection);
        return answer;
    }

    std::filesystem::path Proc() const { return fmt::format("/proc/{}", Process.Id()); }

    // The server's binary is looked for beside the test's own. Port 0 lets the system pick free
    // ports, so that tests running at the same time don't collide.
    Base::ChildProcess Process{{std::filesystem::read_symlink("/proc/self/exe").replace_filename("ridiver-dev-server"),
                                "--http-port", "0", "--udp-port", "0"}};
    std::uint16_t Port = 0;
};

TEST_F(WebServiceTest, AnswersAsItAlwaysHas) {
    // HEAD gets these same headers, with the greeting's length but without its body.
    const std::string greeting = "Content-Length: 27\r\nContent-Type: text/plain\r\n\r\n";
    const std::string route = "POST /Server/GetServerInfoList HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    const auto refusal = [](std::string_view status) {
        return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", status);
    };
    // The answers are compared whole, down to the order of the headers. The last two cases are one
    // byte over the limit: 1048577 is (1 << 20) + 1, and so is 100001 in hexadecimal. Neither
    // sends the body that it announces, so the refusal has to come from the size alone.
    const std::pair<std::string, std::string> exchanges[] = {
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", ok + greeting + std::string(WebService::kGreeting)},
        {"GET /?from=test HTTP/1.0\r\n\r\n", ok + greeting + std::string(WebService::kGreeting)},
        {"HEAD / HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\nConnection: close\r\n" + greeting},
        {"POST /Region/GetAuthToken HTTP/1.1\r\nContent-Length: 17\r\n\r\n" + std::string(17, '\0'),
         refusal("404 Not Found")},
        {"GET /Server/GetServerInfoList HTTP/1.1\r\n\r\n", refusal("404 Not Found")},
        {route + "Content-Length: 15\r\n\r\n" + std::string(15, '\0'), refusal("400 Bad Request")},
        {"FOO / HTTP/1.1\r\n\r\n", refusal("400 Bad Request")},
        {"HELLO\r\n\r\n", refusal("400 Bad Request")},
        {route + "X-Filler: " + std::string(9000, 'a'), refusal("400 Bad Request")},
        {route + "Content-Encoding: gzip\r\nContent-Length: 18\r\n\r\n" + std::string(18, '\0'),
         refusal("400 Bad Request")},
        {route + "Content-Length: 1048577\r\n\r\n", refusal("413 Payload Too Large")},
        {route + "Transfer-Encoding: chunked\r\n\r\n100001\r\n", refusal("413 Payload Too Large")},
    };
    for (const auto& [request, answer] : exchanges) {
        SCOPED_TRACE(request.substr(0, 60));
        EXPECT_EQ(Exchange(request), answer);
    }

    // A body of the largest size, and one that waits to be asked for.
    const std::string envelope = std::string(18, '\0');
    // The first body is 18 + (1048576 - 18) bytes, just at the limit. In the second, the chunk's
    // size of 12 is hexadecimal for the 18 bytes of the envelope.
    for (const std::string& request :
         {route + "Content-Length: 1048576\r\n\r\n" + envelope + std::string((1 << 20) - envelope.size(), '\0'),
          route + "Expect: 100-continue\r\nTransfer-Encoding: chunked\r\n\r\n12\r\n" + envelope + "\r\n0\r\n\r\n"}) {
        const std::string answer = Exchange(request);
        const std::string continued =
            request.find("Expect") == std::string::npos ? "" : "HTTP/1.1 100 Continue\r\n\r\n";
        // The search starts behind the interim answer, whose own blank line would otherwise be
        // taken for the end of the headers.
        const std::size_t bodyStart = answer.find("\r\n\r\n", continued.size()) + 4;
        EXPECT_EQ(answer.substr(0, bodyStart),
                  fmt::format("{}{}Content-Length: {}\r\nContent-Type: application/octet-stream\r\n\r\n", continued, ok,
                              answer.size() - bodyStart));
        EXPECT_GT(answer.size() - bodyStart, 100);
    }
}

TEST_F(WebServiceTest, IdleAndSlowConnectionsHoldUpNoOrdinaryRequest) {
    struct Load {
        const char* Name;
        int Count;
        Pace Pace;
        WhenCut WhenCut;
    };
    // 300 is far more than the server holds at once, while 64 fills its places exactly.
    const Load loads[] = {{"idle", 300, Pace::Silent, WhenCut::Leave},
                          {"silent and returning", 64, Pace::Silent, WhenCut::Return},
                          {"trickling heads and returning", 64, Pace::TrickledHead, WhenCut::Return},
                          {"trickling bodies and returning", 64, Pace::TrickledBody, WhenCut::Return}};
    // Taken before any crowd connects, so that the sockets which the server needs for itself
    // aren't counted against the limit.
    const int ownSockets = Sockets();

    for (const Load& load : loads) {
        SCOPED_TRACE(load.Name);
        const SlowCrowd crowd(Port, load.Count, load.Pace, load.WhenCut);
        // Without this wait, the requests could be timed before the crowd weighs on the server.
        ASSERT_TRUE(Testing::PollUntil([&] { return crowd.HasStarted(); }));

        for (int i = 0; i < 5; ++i) EXPECT_LT(TimeOfAnOrdinaryRequest(), 1s);
        // One more for the moment in which a newcomer cuts off the oldest.
        EXPECT_LE(Sockets(), ownSockets + kMostConnections + 1);
    }
}

TEST_F(WebServiceTest, ASlowRequestIsCutOffAtItsDeadline) {
    // The three run side by side, so the test takes as long as the slowest and not the sum of
    // them.
    const SlowCrowd silent(Port, 1, Pace::Silent);
    const SlowCrowd slowHead(Port, 1, Pace::TrickledHead);
    const SlowCrowd slowBody(Port, 1, Pace::TrickledBody);
    constexpr auto kMargin = 500ms;

    (void)Testing::PollUntil([&] { return silent.AllAreCut() && slowHead.AllAreCut() && slowBody.AllAreCut(); },
                             kBodyTime + kMargin);

    // A client that sends nothing has the same deadline as one that is slow with its head: 1 s, or
    // 1.5 s with the margin.
    EXPECT_LT(silent.LongestHeld(), kHeadTime + kMargin);
    EXPECT_LT(slowHead.LongestHeld(), kHeadTime + kMargin);
    EXPECT_LT(slowBody.LongestHeld(), kBodyTime + kMargin);
}

TEST_F(WebServiceTest, AnEndlessHeadOrBodyIsCutOffAtItsCapAndCostsLittleMemory) {
    const std::string post = "POST /Server/GetServerInfoList HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    // 64 KiB a piece. As a chunk, it is announced as 10000, which is 65536 in hexadecimal.
    const std::string letters(64 << 10, 'a');
    const std::string zeros(64 << 10, '\0');
    struct Case {
        const char* Name;
        std::string Head;
        std::string Filler;
    };
    const Case cases[] = {
        {"an endless line in the head", post + "X-Filler: ", letters},
        {"a body of 100 MB", post + fmt::format("Content-Length: {}\r\n\r\n", kFloodSize), zeros},
        {"a chunked body of 100 MB", chunked, fmt::format("{:x}\r\n{}\r\n", zeros.size(), zeros)},
        {"an endless line of a chunk's size", chunked + "1;x=", letters},
    };
    // What the server allocates once, for its first request, should be in the baseline and not
    // count as growth under a flood.
    TimeOfAnOrdinaryRequest();

    for (const Case& flood : cases) {
        SCOPED_TRACE(flood.Name);
        // The peak is reset before the baseline is read, so that it covers this case alone and not
        // an earlier one.
        ResetPeakMemory();
        const std::size_t before = Memory("VmRSS:");

        // Four at once.
        std::vector<std::optional<std::size_t>> sent(4);
        {
            // The threads join when this block ends, so every result is written before it is read.
            // Each thread writes only its own element, and the vector doesn't grow meanwhile.
            std::vector<std::jthread> floods;
            for (auto& each : sent) floods.emplace_back([&] { each = Flood(flood.Head, flood.Filler); });
        }

        // A flood that wasn't cut off returns nothing, which becomes the full size here and fails
        // the comparison.
        for (const auto& each : sent) EXPECT_LT(each.value_or(kFloodSize), kFloodSize) << "it was not cut off";
        if (!kShadowedMemory) EXPECT_LT(Memory("VmHWM:") - before, kMostMemoryGrowth);
        EXPECT_LT(TimeOfAnOrdinaryRequest(), 1s);
    }
}

}  // namespace
}  // namespace DevServer
