#include "tools/dev-server/web_service.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tools/dev-server/server_options.h"

namespace DevServer {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kThreadCount = 4;
constexpr std::size_t kMaxRequestSize = 1 << 20;
constexpr int kBadRequest = 400;
// A connection holds a thread from its start to its end, so a peer that says nothing, or trickles, must let go soon:
// well within the 2 s that our clients wait. Requests come from this machine, all at once.
constexpr auto kHeadTime = 1s;
constexpr auto kBodyTime = 2s;
constexpr auto kWriteTime = 2s;

/// The library's default would let a second server share the port, and half of the requests with it.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// A connection's socket, whose reads and writes fail once their deadlines have passed.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point readDeadline) : _socket(socket), _readDeadline(readDeadline) {}

    void SetReadDeadline(Clock::time_point deadline) { _readDeadline = deadline; }

    bool is_readable() const override { return _next < _filled || Wait(POLLIN, _readDeadline); }
    bool is_writable() const override { return Wait(POLLOUT, WriteDeadline()); }

    // The library reads a request's head a byte at a time.
    ssize_t read(char* ptr, size_t size) override {
        if (_next == _filled) {
            if (!Wait(POLLIN, _readDeadline)) return -1;
            const ssize_t received = recv(_socket, _buffer.data(), _buffer.size(), 0);
            if (received <= 0) return received;
            _next = 0;
            _filled = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, _filled - _next);
        std::memcpy(ptr, _buffer.data() + _next, count);
        _next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!Wait(POLLOUT, WriteDeadline())) return -1;
        return send(_socket, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    Clock::time_point WriteDeadline() const {
        if (!_writeDeadline) _writeDeadline = Clock::now() + kWriteTime;
        return *_writeDeadline;
    }

    bool Wait(short events, Clock::time_point deadline) const {
        pollfd entry{.fd = _socket, .events = events, .revents = 0};
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            const int ready = poll(&entry, 1, static_cast<int>(left));
            if (ready >= 0 || errno != EINTR) return ready > 0;
        }
    }

    void Address(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (query(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET ||
            !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
            return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    const socket_t _socket;
    Clock::time_point _readDeadline;
    mutable std::optional<Clock::time_point> _writeDeadline;
    std::array<char, 4096> _buffer{};
    std::size_t _next = 0;
    std::size_t _filled = 0;
};

}  // namespace

/// Serves one request on each connection, within deadlines, and can end the connections that it is serving.
class WebService::BoundedServer final : public httplib::Server {
public:
    /// Ends the connections under way and refuses the queued ones, so that the threads are free at once.
    void EndConnections() {
        const std::scoped_lock lock(_mutex);
        _ending = true;
        for (const socket_t socket : _open) shutdown(socket, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        bool served = false;
        if (Admit(socket)) {
            DeadlineStream stream(socket, Clock::now() + kHeadTime);
            bool closed = false;
            // Called once the head is in, before the body is read.
            served = process_request(stream, /*close_connection=*/true, closed, [&stream](httplib::Request&) {
                stream.SetReadDeadline(Clock::now() + kBodyTime);
            });
            Forget(socket);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    bool Admit(socket_t socket) {
        const std::scoped_lock lock(_mutex);
        return !_ending && _open.insert(socket).second;
    }

    // Before the socket is closed, so that `EndConnections` never touches a number that has been given out again.
    void Forget(socket_t socket) {
        const std::scoped_lock lock(_mutex);
        _open.erase(socket);
    }

    std::mutex _mutex;
    std::set<socket_t> _open;
    bool _ending = false;
};

WebService::WebService(std::uint16_t port) : _server(std::make_unique<BoundedServer>()) {
    _server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    _server->set_socket_options(ReuseAddressOnly).set_payload_max_length(kMaxRequestSize).set_tcp_nodelay(true);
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
    _server->EndConnections();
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
