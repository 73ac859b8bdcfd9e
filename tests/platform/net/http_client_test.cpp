/*
 * Sends requests through HttpClient to scripted servers on this machine and compares what comes
 * back. Most tests pass the reply through Outcome, which polls until it completes and turns body
 * or error into text, so success and failure are checked alike. The others look at the task
 * itself, or await it in a coroutine to see when, in what order and on which thread the reply is
 * delivered.
 */
#include "platform/net/http_client.h"

#include <thread>

#include <gtest/gtest.h>

#include "base/temporary_folder.h"
#include "tests/support/scripted_http_server.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Testing::PollUntil;
using Testing::ScriptedHttpServer;

// The timeout is long enough that only a test that shortens it should ever meet it.
HttpRequest PostTo(const std::string& url, Bytes body = {}) {
    return {.Method = HttpRequest::Verb::Post,
            .Url = url,
            .ContentType = "application/octet-stream",
            .Body = std::move(body),
            .Timeout = 60s};
}

/// The reply's body, or the error's text.
std::string Outcome(const Base::Task<Bytes>& reply) {
    // A reply that never comes fails the comparison with a readable text instead of hanging the
    // test.
    if (!PollUntil([&] { return reply.IsCompleted(); })) return "(pending)";
    try {
        // Result throws the error of a failed exchange. Only HttpError becomes text; another
        // exception goes on to the test.
        const Bytes body = reply.Result();
        return {body.begin(), body.end()};
    } catch (const HttpError& error) {
        return std::string("error: ") + error.what();
    }
}

/// Notes the reply's body or "error" when it comes, and whether it came on `caller`.
Base::Task<> Note(Base::TaskScope& /*scope*/, Base::Task<Bytes> reply, std::thread::id caller,
                  std::vector<std::string>& notes) {
    // The reply is a parameter by value, so it lives in the coroutine's frame while this is
    // suspended. The notes are only referred to and must outlive the wait.
    std::string note = "error";
    try {
        const Bytes body = co_await reply;
        note.assign(body.begin(), body.end());
    } catch (const HttpError&) {
    }
    // After the co_await this runs on whichever thread resumed it, which is what "here" and
    // "there" record.
    notes.push_back(note + (std::this_thread::get_id() == caller ? " here" : " there"));
}

TEST(HttpClientTest, PostsItsBodyWithTypeAndLength) {
    // Echoes the request as words parted by spaces, so a missing header shows as an empty word.
    const ScriptedHttpServer server([](const httplib::Request& request, httplib::Response& response) {
        response.body = request.method + ' ' + request.path + ' ' + request.get_header_value("Content-Type") + ' ' +
                        request.get_header_value("Content-Length") + ' ' + request.body;
    });
    HttpClient client;

    // The zero byte must neither end the body nor shorten its length of 3. The expected text is
    // joined from pieces because a literal would be cut at the zero.
    EXPECT_EQ(Outcome(client.Send(PostTo(server.Url() + "/a/b", {'x', 0, 'y'}))),
              std::string("POST /a/b application/octet-stream 3 x") + '\0' + 'y');
    EXPECT_EQ(Outcome(client.Send(PostTo(server.Url() + "/empty"))), "POST /empty application/octet-stream 0 ");
    // Without a verb the request is a GET that carries neither type nor length, so three spaces
    // follow the path.
    EXPECT_EQ(client.SendBlocking({.Url = server.Url() + "/", .Timeout = 60s}),
              (Bytes{'G', 'E', 'T', ' ', '/', ' ', ' ', ' '}));
}

TEST(HttpClientTest, EachWayToFailIsAnError) {
    const auto fine = [](const httplib::Request&, httplib::Response& response) { response.body = "fine"; };
    const ScriptedHttpServer untrusted(fine, ScriptedHttpServer::Security::SelfSigned);
    const ScriptedHttpServer broken(
        [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    // Given no handler, this server never answers, which leaves the end to the request's timeout.
    const ScriptedHttpServer silent;
    HttpRequest impatient = PostTo(silent.Url());
    impatient.Timeout = 50ms;
    HttpClient client;

    // Each reason needs only to occur somewhere in the error's text. The cases fail at different
    // stages: the certificate, the status, the wait, the connection and the scheme.
    const std::pair<HttpRequest, std::string> cases[] = {{PostTo(untrusted.Url()), "certificate"},
                                                         {PostTo(broken.Url()), "status 500"},
                                                         {impatient, "timed out"},
                                                         {PostTo("http://127.0.0.1:1"), "connect"},
                                                         {{.Url = "file:///etc/hostname"}, "not supported"}};
    for (const auto& [request, reason] : cases) {
        const std::string outcome = Outcome(client.Send(request));
        EXPECT_TRUE(outcome.starts_with("error: ") && outcome.find(reason) != std::string::npos) << outcome;
    }
}

TEST(HttpClientTest, ATrustedCertificateServesOnlyTheHostThatItNames) {
    const auto fine = [](const httplib::Request&, httplib::Response& response) { response.body = "fine"; };
    const ScriptedHttpServer named(fine, ScriptedHttpServer::Security::SelfSigned, "127.0.0.1");
    const ScriptedHttpServer misnamed(fine, ScriptedHttpServer::Security::SelfSigned, "elsewhere.invalid");
    const Base::TemporaryFolder folder;
    // Both certificates become trusted roots, so the name in the certificate is all that can tell
    // the two servers apart.
    folder.Write("roots.pem", named.Certificate() + misnamed.Certificate());
    HttpClient client;
    client.Configure({.TrustedRootsFile = folder / "roots.pem"});

    EXPECT_EQ(Outcome(client.Send(PostTo(named.Url()))), "fine");
    const std::string outcome = Outcome(client.Send(PostTo(misnamed.Url())));
    EXPECT_TRUE(outcome.starts_with("error: ") && outcome.find("host name") != std::string::npos) << outcome;
}

TEST(HttpClientTest, AWaitingExchangeHoldsUpNoOtherAndEndsWithTheClient) {
    const ScriptedHttpServer silent;
    const ScriptedHttpServer prompt([](const httplib::Request&, httplib::Response& response) { response.body = "hi"; });
    // Optional, so that the test can destroy the client while it still holds a task from it.
    std::optional<HttpClient> client(std::in_place);

    const Base::Task<Bytes> waiting = client->Send(PostTo(silent.Url()));
    // Sent second but finished first, so exchanges run side by side and not in a queue.
    EXPECT_EQ(Outcome(client->Send(PostTo(prompt.Url()))), "hi");
    EXPECT_FALSE(waiting.IsCompleted());

    client.reset();
    // Checked without polling: the client's destructor must have canceled the task before it
    // returns.
    EXPECT_EQ(waiting.Status(), Base::TaskStatus::Canceled);
}

TEST(HttpClientTest, HeldRepliesComeToTheCallerOfTheWaitInTheOrderOfTheRequests) {
    const ScriptedHttpServer silent;
    const ScriptedHttpServer prompt([](const httplib::Request&, httplib::Response& response) { response.body = "hi"; });
    HttpRequest impatient = PostTo(silent.Url());
    impatient.Timeout = 100ms;
    HttpClient client(HttpDelivery::Held);
    Base::TaskScope scope;
    std::vector<std::string> notes;

    // The first ends last.
    Note(scope, client.Send(impatient), std::this_thread::get_id(), notes);
    Note(scope, client.Send(PostTo(prompt.Url())), std::this_thread::get_id(), notes);
    // The prompt reply is ready long before the other's 100 ms are over, but it is held back until
    // here. Delivered as they came, the notes would start with "hi".
    client.WaitUntilIdle();
    EXPECT_EQ(notes, (std::vector<std::string>{"error here", "hi here"}));
}

}  // namespace
}  // namespace Platform
