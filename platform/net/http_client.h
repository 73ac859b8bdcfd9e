#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/task.h"

namespace Platform {

struct HttpRequest {
    enum class Verb { Get, Post };

    Verb Method = Verb::Get;
    std::string Url;  ///< http or https.
    std::string ContentType;
    std::vector<std::uint8_t> Body;  ///< Sent with its length, never chunked.
    /// For the whole exchange.
    std::chrono::milliseconds Timeout{2000};
    /// Until the connection stands and the body can be sent; by default `Timeout`.
    std::optional<std::chrono::milliseconds> ConnectTimeout;
};

struct HttpOptions {
    int MaxConnectionsPerServer = 0;  ///< 0 means any number.
    bool Expect100Continue = false;
    bool UseSystemProxy = true;  ///< Loopback addresses never go through it.
    /// A PEM file of the roots to trust in place of the system's; empty for the system's.
    std::string TrustedRootsFile;
};

/// No connection, a time-out, an untrusted certificate, or a status other than success.
struct HttpError : Base::Error {
    using Base::Error::Error;
};

/// Safe from any thread.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Applies to later requests.
    virtual void Configure(const HttpOptions& options) = 0;

    /// Completes, on a thread of its own, with the reply's body, or fails with `HttpError`.
    virtual Base::Task<std::vector<std::uint8_t>> Send(HttpRequest request) = 0;

    /// As `Send`, but waits on the calling thread.
    virtual std::vector<std::uint8_t> SendBlocking(HttpRequest request) = 0;
};

/// When an ended exchange completes the task of its `Send`.
enum class HttpDelivery {
    /// At once, on the client's thread.
    Prompt,
    /// Only in `WaitUntilIdle`, on its caller's thread, in the order of the requests. Under a manual clock, this keeps
    /// what the game sees of the network, and when, from depending on how the threads happen to be scheduled.
    Held,
};

/// Runs any number of exchanges on one libcurl thread, which starts with the first. Certificates are checked against
/// the system's roots (or the configured ones) and the host name. Time-outs run on the system's clock, like the sockets
/// they watch.
class HttpClient final : public IHttpClient {
public:
    explicit HttpClient(HttpDelivery delivery = HttpDelivery::Prompt);
    /// Cancels the exchanges that are under way, and the held replies.
    ~HttpClient() override;

    void Configure(const HttpOptions& options) override;
    Base::Task<std::vector<std::uint8_t>> Send(HttpRequest request) override;
    std::vector<std::uint8_t> SendBlocking(HttpRequest request) override;

    /// Waits until every `Send` made before the call has ended; held replies stay held. Under a manual clock, a server
    /// in the same process then answers before the clock moves on, and so sees the time and the state of the moment
    /// it was asked in.
    void WaitUntilAnswered();
    /// `WaitUntilAnswered`, and then completes the held replies. Under a manual clock, this keeps game time from racing
    /// the network.
    void WaitUntilIdle();

private:
    class Worker;

    std::unique_ptr<Worker> _worker;
};

/// Percent-encodes text for use in a query.
std::string EscapeUrlText(std::string_view text);

}  // namespace Platform
