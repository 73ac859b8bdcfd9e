#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/task.h"
#include "framework/messages/http_message.h"

namespace Velmor {

/// Posts an HTTP request envelope to a service's address plus the request's endpoint.
class IRequestSender {
public:
    virtual ~IRequestSender() = default;

    /// Never fails: whatever goes wrong becomes a response with `SendRequestError`. `request` is read at once.
    template <class T>
    Base::Task<T> SendRequest(const std::string& serviceUri, const HttpRequestBase& request) {
        const auto response = std::make_shared<T>();
        return Await(_requests, Post(serviceUri, request, response), response);
    }

    template <class T>
    void SendRequest(const std::string& serviceUri, const HttpRequestBase& request,
                     std::function<void(const T&)> callback) {
        const auto response = std::make_shared<T>();
        PostWithCallback(serviceUri, request, response, [response, callback] { callback(*response); });
    }

protected:
    /// Reads the reply into `response`. Completes with the failure's message, or with none.
    virtual Base::Task<std::optional<std::string>> Post(const std::string& serviceUri, const HttpRequestBase& request,
                                                        std::shared_ptr<HttpResponseBase> response) = 0;

    /// A sender need not support the callback form.
    virtual void PostWithCallback(const std::string& /*serviceUri*/, const HttpRequestBase& /*request*/,
                                  std::shared_ptr<HttpResponseBase> /*response*/, std::function<void()> /*onRead*/) {
        throw Base::NotImplementedError();
    }

private:
    template <class T>
    static Base::Task<T> Await(Base::TaskScope& /*scope*/, Base::Task<std::optional<std::string>> posted,
                               std::shared_ptr<T> response) {
        const std::optional<std::string> failure = co_await posted;
        if (!failure) co_return std::move(*response);

        T failed;
        failed.ResultCode = ResultCode::SendRequestError;
        failed.Message = *failure;
        co_return failed;
    }

    Base::TaskScope _requests;
};

}  // namespace Velmor
