/*
 * Runs HTTP exchanges on the platform client and turns their outcome into a `RequestResult`. GET
 * and POST both start from `RequestTo`, which sets the overall time limit, and go through
 * `Exchange`, where the configuration decides whether a failure is raised or returned.
 */
#include "client/network/http/web_requester.h"

#include <limits>

#include <fmt/format.h>

#include "platform/net/http_client.h"

namespace Code::Network {

void WebRequesterSystem::Initialize() {
    _http.Configure({.MaxConnectionsPerServer = std::numeric_limits<int>::max(),
                     .Expect100Continue = false,
                     .UseSystemProxy = false});
}

Base::Task<std::optional<std::string>> WebRequesterSystem::GetStringAsync(std::string url) {
    const RequestResult result = co_await Exchange(RequestTo(url));
    if (!result.IsSuccess) co_return std::nullopt;
    co_return std::string(result.Data.begin(), result.Data.end());
}

Base::Task<RequestResult> WebRequesterSystem::PostAsync(std::string url, std::vector<std::uint8_t> postData) {
    Platform::HttpRequest request = RequestTo(url);
    request.Method = Platform::HttpRequest::Verb::Post;
    request.ContentType = "application/octet-stream";
    request.Body = std::move(postData);
    // Limits the connecting phase apart from the overall limit that `RequestTo` has already set.
    request.ConnectTimeout = std::chrono::milliseconds(_webRequesterConfigProvider.RequestStreamTimeoutMilliseconds());
    return Exchange(std::move(request));
}

void WebRequesterSystem::ThrowIfNotCreated(const std::string& url) {
    // The response is dropped; only a raised error matters. This bypasses `Exchange`, so the
    // throwing option has no effect here.
    _http.SendBlocking(RequestTo(url));
}

Platform::HttpRequest WebRequesterSystem::RequestTo(const std::string& url) const {
    return {.Url = url, .Timeout = std::chrono::milliseconds(_webRequesterConfigProvider.RequestTimeoutMilliseconds())};
}

Base::Task<RequestResult> WebRequesterSystem::Exchange(Platform::HttpRequest request) {
    // Copied first, because the request is moved into the send and the error text still needs the
    // URL.
    const std::string url = request.Url;
    try {
        co_return RequestResult{.Data = co_await _http.Send(std::move(request)), .IsSuccess = true};
    } catch (const std::exception& error) {
        if (_webRequesterConfigProvider.EnableThrowingExceptions()) {
            throw Base::Error(fmt::format("Exception occured during request to '{}': {}", url, error.what()));
        }
        // The exception has to be captured inside the handler, while it is still current; callers
        // rethrow it later.
        co_return RequestResult{.Exception = std::current_exception()};
    }
}

}  // namespace Code::Network
