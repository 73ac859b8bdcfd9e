#include "tools/dev-server/web_service.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <list>
#include <map>
#include <string>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/vector_body.hpp>
#include <fmt/format.h>

#include "tools/dev-server/server_options.h"

namespace DevServer {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Clock = asio::steady_timer::clock_type;
using namespace std::chrono_literals;

// A connection holds a socket, a buffer and at most one request, and the server holds at most so many: that bounds
// its memory whatever its peers send. A peer that says nothing, or trickles, holds up nobody, and is let go soon, well
// within the 2 s that our clients wait.
constexpr std::size_t kMaxConnections = 64;
constexpr std::uint32_t kMaxHeadSize = 8 << 10;
constexpr std::uint64_t kMaxBodySize = 1 << 20;
/// The head must fit, and so must a chunk's size line; the body's bytes move on as they are parsed.
constexpr std::size_t kReadBufferSize = 2 * kMaxHeadSize;
constexpr auto kHeadTime = 1s;
constexpr auto kBodyTime = 2s;
constexpr auto kWriteTime = 2s;
/// After a failed accept, such as for want of descriptors.
constexpr auto kAcceptPause = 10ms;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
/// Those that get 404 when no route takes them; any other gets 400.
constexpr std::array<std::string_view, 10> kMethods = {"GET",     "HEAD",    "POST",  "PUT",   "DELETE",
                                                       "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"};

std::string_view Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 413:
            return "Payload Too Large";
        default:
            return "";
    }
}

/// Every answer closes its connection. The fields are those, and in the order, that clients have always had.
std::string Answer(int status, std::string_view contentType = {}, std::string_view body = {},
                   std::string_view extraFields = {}) {
    std::string answer = fmt::format("HTTP/1.1 {} {}\r\n{}Connection: close\r\nContent-Length: {}\r\n", status,
                                     Reason(status), extraFields, body.size());
    if (!contentType.empty()) answer += fmt::format("Content-Type: {}\r\n", contentType);
    return answer.append("\r\n").append(body);
}

std::string_view Text(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

}  // namespace

/// Serves one request on each connection, on a thread of its own, within deadlines and limits of size.
///
/// All of it, but the constructor, `Route` before `Start`, and the destructor, runs on that thread.
class WebService::BoundedServer {
public:
    using Handler = std::function<Velmor::Bytes(Velmor::ByteSpan)>;

    explicit BoundedServer(std::uint16_t port) {
        const Tcp::endpoint where(asio::ip::make_address(kAddress), port);
        ErrorCode error;
        _acceptor.open(where.protocol(), error);
        // Not SO_REUSEPORT, which would let a second server share the port, and half of the requests with it.
        if (!error) _acceptor.set_option(Tcp::acceptor::reuse_address(true), error);
        if (!error) _acceptor.bind(where, error);
        if (!error) _acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error)
            throw Base::Error(fmt::format("Can't listen for HTTP on {}:{}: {}", kAddress, port, error.message()));
    }

    /// Cuts off every connection once the handler that is running, if any, has returned.
    ~BoundedServer() {
        if (!_thread.joinable()) {
            Close();
            return;
        }
        asio::post(_io, [this] { Close(); });
        _thread.join();
    }

    std::uint16_t Port() const { return _acceptor.local_endpoint().port(); }
    void Route(std::string path, Handler answer) { _routes.emplace(std::move(path), std::move(answer)); }

    void Start() {
        Accept();
        _thread = std::thread([this] { _io.run(); });
    }

private:
    class Connection;
    using Connections = std::list<std::shared_ptr<Connection>>;

    void Accept() {
        _acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
            if (!_acceptor.is_open()) return;
            if (!error) {
                Admit(std::move(socket));
                return Accept();
            }
            _acceptPause.expires_after(kAcceptPause);
            _acceptPause.async_wait([this](ErrorCode paused) {
                if (!paused) Accept();
            });
        });
    }

    /// A newcomer that finds the server full cuts off the connection that has been open longest: the new one is likely
    /// an ordinary request, over within a moment, and the old one is slow, or it would be gone.
    void Admit(Tcp::socket socket);
    void Forget(Connections::iterator place) { _open.erase(place); }

    void Close();

    asio::io_context _io{1};
    Tcp::acceptor _acceptor{_io};
    asio::steady_timer _acceptPause{_io};
    std::map<std::string, Handler, std::less<>> _routes;
    /// The oldest first.
    Connections _open;
    std::thread _thread;
};

/// One request and its answer. It owns itself through the operations that it has under way.
class WebService::BoundedServer::Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(BoundedServer& server, Tcp::socket socket) : _server(server), _socket(std::move(socket)) {
        _parser.header_limit(kMaxHeadSize);
        _parser.body_limit(kMaxBodySize);
    }

    void Start(Connections::iterator place) {
        _place = place;
        ArmDeadline(kHeadTime);
        http::async_read_header(_socket, _buffer, _parser,
                                [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnHead(error); });
    }

    /// Closes the socket at once, so that what is under way ends, and the server forgets it.
    void Cut() {
        if (!_socket.is_open()) return;
        const auto keep = shared_from_this();
        ErrorCode ignored;
        _deadline.cancel();
        _socket.shutdown(Tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
        _server.Forget(_place);
    }

private:
    void OnHead(ErrorCode error) {
        if (!_socket.is_open()) return;
        if (error) return Refuse(error);
        const auto& head = _parser.get();
        // Nothing here sends one, and a small body can be a large one once inflated.
        if (head.find(http::field::content_encoding) != head.end()) return Reply(Answer(400));
        // Its whole allowance, which takes no memory until the bytes come, so that it never moves as it grows.
        if (_parser.chunked()) _parser.get().body().reserve(kMaxBodySize);
        ArmDeadline(kBodyTime);
        if (!boost::beast::iequals(head[http::field::expect], "100-continue")) return ReadBody();
        asio::async_write(_socket, asio::buffer(kContinue), [self = shared_from_this()](ErrorCode failed, std::size_t) {
            if (failed) return self->Cut();
            self->ReadBody();
        });
    }

    void ReadBody() {
        http::async_read(_socket, _buffer, _parser, [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (!self->_socket.is_open()) return;
            if (error) return self->Refuse(error);
            self->Reply(self->Dispatch());
        });
    }

    /// A peer that has sent nothing gets no answer.
    void Refuse(ErrorCode error) {
        if (!_parser.got_some() && _buffer.size() == 0) return Cut();
        Reply(Answer(error == http::error::body_limit ? 413 : 400));
    }

    std::string Dispatch() const {
        const auto& request = _parser.get();
        const std::string_view target = Text(request.target());
        const std::string_view path = target.substr(0, target.find('?'));
        const http::verb method = request.method();
        if (path == "/" && method == http::verb::get) return Answer(200, "text/plain", kGreeting);
        if (path == "/" && method == http::verb::head) {
            std::string head = Answer(200, "text/plain", kGreeting, "Accept-Ranges: bytes\r\n");
            head.resize(head.size() - kGreeting.size());
            return head;
        }
        const auto route = _server._routes.find(path);
        if (method == http::verb::post && route != _server._routes.end()) {
            try {
                const Velmor::Bytes reply = route->second(request.body());
                return Answer(200, "application/octet-stream", std::string(reply.begin(), reply.end()));
            } catch (const std::exception&) {
                return Answer(400);
            }
        }
        return Answer(std::ranges::find(kMethods, Text(request.method_string())) == kMethods.end() ? 400 : 404);
    }

    void Reply(std::string answer) {
        ArmDeadline(kWriteTime);
        _answer = std::move(answer);
        asio::async_write(_socket, asio::buffer(_answer),
                          [self = shared_from_this()](ErrorCode, std::size_t) { self->Cut(); });
    }

    /// Ends what is under way once `time` has passed, unless the deadline is set again first.
    void ArmDeadline(Clock::duration time) {
        _deadline.expires_after(time);
        _deadline.async_wait([self = shared_from_this()](ErrorCode error) {
            if (error || !self->_socket.is_open() || self->_deadline.expiry() > Clock::now()) return;
            self->_socket.cancel();
        });
    }

    BoundedServer& _server;
    Tcp::socket _socket;
    Connections::iterator _place;
    asio::steady_timer _deadline{_socket.get_executor()};
    boost::beast::flat_buffer _buffer{kReadBufferSize};
    http::request_parser<http::vector_body<std::uint8_t>> _parser;
    std::string _answer;
};

void WebService::BoundedServer::Admit(Tcp::socket socket) {
    if (_open.size() >= kMaxConnections) _open.front()->Cut();
    ErrorCode ignored;
    socket.set_option(Tcp::no_delay(true), ignored);
    const auto connection = std::make_shared<Connection>(*this, std::move(socket));
    connection->Start(_open.insert(_open.end(), connection));
}

void WebService::BoundedServer::Close() {
    ErrorCode ignored;
    _acceptor.close(ignored);
    _acceptPause.cancel();
    while (!_open.empty()) _open.front()->Cut();
    _io.stop();
}

WebService::WebService(std::uint16_t port) : _server(std::make_unique<BoundedServer>(port)), _port(_server->Port()) {}

WebService::~WebService() = default;

void WebService::Start() {
    _server->Start();
}

void WebService::Route(std::string_view endpoint, std::function<Velmor::Bytes(Velmor::ByteSpan)> answer) {
    _server->Route(fmt::format("/{}", endpoint), std::move(answer));
}

}  // namespace DevServer
