#include "tools/dev-server/web_service.h"

#include <fmt/format.h>
#include <httplib.h>

#include "tools/dev-server/server_options.h"

namespace DevServer {
namespace {

constexpr std::size_t kThreadCount = 4;
constexpr std::size_t kMaxRequestSize = 1 << 20;
constexpr int kBadRequest = 400;

/// The library's default would let a second server share the port, and half of the requests with it.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

WebService::WebService(std::uint16_t port) : _server(std::make_unique<httplib::Server>()) {
    _server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    _server->set_socket_options(ReuseAddressOnly).set_payload_max_length(kMaxRequestSize).set_tcp_nodelay(true);
    // An idle connection would keep one of the threads, and hold up the shutdown.
    _server->set_keep_alive_max_count(1);
    _server->Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(kGreeting), "text/plain");
    });

    const int bound = port == 0                               ? _server->bind_to_any_port(kAddress)
                      : _server->bind_to_port(kAddress, port) ? port
                                                              : -1;
    if (bound < 0) throw Base::Error(fmt::format("Can't listen for HTTP on {}:{}", kAddress, port));
    _port = static_cast<std::uint16_t>(bound);
}

WebService::~WebService() {
    _server->stop();
}

void WebService::Start() {
    _listener = std::jthread([this] { _server->listen_after_bind(); });
    // A stop before this would be lost.
    while (!_server->is_running()) std::this_thread::yield();
}

void WebService::Route(std::string_view endpoint, std::function<Velmor::Bytes(Velmor::ByteSpan)> answer) {
    _server->Post(fmt::format("/{}", endpoint),
                  [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
                      try {
                          const Velmor::Bytes reply = answer(Velmor::Bytes(request.body.begin(), request.body.end()));
                          response.set_content(std::string(reply.begin(), reply.end()), "application/octet-stream");
                      } catch (const std::exception&) {
                          response.status = kBadRequest;
                      }
                  });
}

}  // namespace DevServer
