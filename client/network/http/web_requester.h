#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "base/task.h"

namespace Platform {
class IHttpClient;
struct HttpRequest;
}  // namespace Platform

namespace Code::Network {

struct RequestResult {
    std::vector<std::uint8_t> Data;
    bool IsSuccess = false;
    std::exception_ptr Exception;  ///< Why the exchange failed.
};

class IWebRequesterConfigProvider {
public:
    virtual ~IWebRequesterConfigProvider() = default;

    /// For the whole exchange.
    virtual int RequestTimeoutMilliseconds() const = 0;
    /// Until a post's body can be sent.
    virtual int RequestStreamTimeoutMilliseconds() const = 0;
    /// Whether a failed exchange raises an error, in place of giving a failed result.
    virtual bool EnableThrowingExceptions() const = 0;
};

class WebRequesterConfigProviderHardcoded final : public IWebRequesterConfigProvider {
public:
    int RequestTimeoutMilliseconds() const override { return 2000; }
    int RequestStreamTimeoutMilliseconds() const override { return 2000; }
    bool EnableThrowingExceptions() const override { return false; }
};

/// Moves bytes over HTTP. An error status is a failure.
class IWebRequester {
public:
    virtual ~IWebRequester() = default;

    /// Lifts the limit on connections, and turns off proxies and the 100-continue handshake.
    virtual void Initialize() = 0;
    /// None on failure.
    virtual Base::Task<std::optional<std::string>> GetStringAsync(std::string url) = 0;
    virtual Base::Task<RequestResult> PostAsync(std::string url, std::vector<std::uint8_t> postData) = 0;
};

class WebRequesterSystem final : public IWebRequester, public Base::TaskScope {
public:
    WebRequesterSystem(const IWebRequesterConfigProvider& webRequesterConfigProvider, Platform::IHttpClient& http)
        : _webRequesterConfigProvider(webRequesterConfigProvider), _http(http) {}

    void Initialize() override;
    Base::Task<std::optional<std::string>> GetStringAsync(std::string url) override;
    Base::Task<RequestResult> PostAsync(std::string url, std::vector<std::uint8_t> postData) override;

    /// Blocks on a GET, and raises its failure.
    void ThrowIfNotCreated(const std::string& url);

private:
    Platform::HttpRequest RequestTo(const std::string& url) const;
    Base::Task<RequestResult> Exchange(Platform::HttpRequest request);

    const IWebRequesterConfigProvider& _webRequesterConfigProvider;
    Platform::IHttpClient& _http;
};

}  // namespace Code::Network
