/*
 * Sends a request object to a service and fills in the response object the caller supplied. The
 * request is serialized, posted by the web requester, and the returned bytes are deserialized into
 * the response. The outcome is an optional error text, where none means success.
 */
#include "client/network/http/app_request_sender.h"

#include "client/network/http/web_requester.h"
#include "engine/engine.h"
#include "framework/logging/logger.h"

namespace Code::Network {

void AppRequestSender::Describe(Engine::Schema<AppRequestSender>& schema) {
    schema.Inject(&AppRequestSender::_webRequester, &AppRequestSender::_logger, &AppRequestSender::_serializerFactory);
}

Base::Task<std::optional<std::string>> AppRequestSender::Post(const std::string& serviceUri,
                                                              const Velmor::HttpRequestBase& request,
                                                              std::shared_ptr<Velmor::HttpResponseBase> response) {
    if (request.EndPoint.empty()) {
        const std::string message = "Endpoint is not set for this request";
        _logger->Error(message);
        co_return message;
    }

    // The two references are not good beyond the wait.
    const std::string fullName = Velmor::FullTypeName(typeid(request));
    try {
        const RequestResult result = co_await _webRequester->PostAsync(serviceUri + '/' + request.EndPoint,
                                                                       _serializerFactory->Serialize(request));
        // Rethrown so that a failed exchange takes the same path as a serializer error: one log
        // entry and the error's text as the result.
        if (!result.IsSuccess) std::rethrow_exception(result.Exception);
        _serializerFactory->Deserialize(*response, result.Data);
        co_return std::nullopt;
    } catch (const std::exception& error) {
        // Keeps what follows the last separator, so `A::B::Login` becomes `Login`. Without a
        // separator the search gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
        const std::string name = fullName.substr(fullName.find_last_of(".:") + 1);
        _logger->Error(fmt::format("Backend response deserializing error ({}): {}", name, error.what()));
        co_return error.what();
    }
}

}  // namespace Code::Network
