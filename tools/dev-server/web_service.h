#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "framework/messages/http_message.h"

namespace DevServer {

/// Answers posted request envelopes on a loopback port, from a thread of its own. An unknown path gets 404, a body that
/// can't be read 400, one of more than 1 MiB 413, and a handler's error a failed response with its text. A connection
/// carries one request, whose head may take 8 KiB and a second, whose body two seconds more, and whose answer two
/// more; a peer that takes longer is cut off. Of 64 connections at a time, a newcomer cuts off the oldest.
class WebService {
public:
    /// The body of its answer to `GET /`, which tells this server from whatever else may hold its port.
    static constexpr std::string_view kGreeting = "Ridiver development server\n";

    /// Port 0 picks a free one. Throws if the port is taken.
    explicit WebService(std::uint16_t port);
    /// Waits for the handlers that are running, and cuts off every connection.
    ~WebService();

    /// `handler` takes a `Request` and returns its response. Only before `Start`.
    template <class Request, class Handler>
    void Serve(Handler handler) {
        Route(Request::kEndPoint, [handler](Velmor::ByteSpan body) {
            const Velmor::BinarySerializer serializer;
            const auto request = serializer.DeserializeAs<Request>(body);
            std::invoke_result_t<Handler, const Request&> response;
            try {
                response = handler(request);
            } catch (const std::exception& error) {
                response.SetError(error.what());
            }
            return serializer.Serialize(response);
        });
    }

    void Start();
    std::uint16_t Port() const { return _port; }

private:
    class BoundedServer;

    void Route(std::string_view endpoint, std::function<Velmor::Bytes(Velmor::ByteSpan)> answer);

    const std::unique_ptr<BoundedServer> _server;
    const std::uint16_t _port;
};

}  // namespace DevServer
