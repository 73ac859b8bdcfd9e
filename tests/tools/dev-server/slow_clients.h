#pragma once

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tools/dev-server/server_options.h"

namespace Testing {

/// A connected socket to the web port on this machine, or -1.
inline int ConnectToWebPort(std::uint16_t port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, DevServer::kAddress, &address.sin_addr);
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return connection;
    close(connection);
    return -1;
}

/// Web clients that are slow with their requests, all on one thread of their own: they say nothing, or send their
/// head or their body a byte every 100 ms. Those that return connect again as soon as the server cuts them off. They
/// stop with this object, or after 20 seconds.
class SlowCrowd {
public:
    enum class Pace { Silent, TrickledHead, TrickledBody };
    enum class WhenCut { Leave, Return };
    using Duration = std::chrono::steady_clock::duration;

    SlowCrowd(std::uint16_t port, int count, Pace pace, WhenCut whenCut = WhenCut::Leave)
        : _thread([this, port, count, pace, whenCut](const std::stop_token& stop) {
              Run(port, count, pace, whenCut, stop);
          }) {}

    /// Once each has connected and, unless silent, sent its first byte, or been cut off before.
    bool HasStarted() const { return _done || _started == _count; }
    /// Once the server has cut off each of those that leave.
    bool AllAreCut() const { return _done || _cut == _count; }
    /// Once the server has cut off each of those that leave, the longest that one of them was connected; till then,
    /// forever.
    Duration LongestHeld() const {
        const std::scoped_lock lock(_mutex);
        return _cut == _count ? _longestHeld : Duration::max();
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Client {
        int Socket = -1;
        std::size_t Sent = 0;
        Clock::time_point ConnectedAt;
        Clock::time_point NextByte;
        bool Started = false;
        bool Left = false;
    };

    void Run(std::uint16_t port, int count, Pace pace, WhenCut whenCut, const std::stop_token& stop) {
        const std::string body(100, '\0');
        const std::string head =
            fmt::format("POST /Server/GetServerInfoList HTTP/1.1\r\nHost: {}\r\nContent-Length: {}\r\n\r\n",
                        DevServer::kAddress, body.size());
        const std::string trickled = pace == Pace::TrickledHead ? head + body : pace == Pace::TrickledBody ? body : "";
        _count = count;
        std::vector<Client> clients(static_cast<std::size_t>(count));

        const auto hasStarted = [&](Client& client) {
            if (std::exchange(client.Started, true)) return;
            ++_started;
        };
        const auto connectAgain = [&](Client& client) {
            client.Socket = ConnectToWebPort(port);
            client.Sent = 0;
            client.ConnectedAt = client.NextByte = Clock::now();
            if (client.Socket < 0) return;
            if (pace == Pace::TrickledBody) send(client.Socket, head.data(), head.size(), MSG_NOSIGNAL);
            fcntl(client.Socket, F_SETFL, O_NONBLOCK);
            if (pace != Pace::TrickledHead) hasStarted(client);
        };
        const auto cut = [&](Client& client) {
            close(client.Socket);
            client.Socket = -1;
            {
                const std::scoped_lock lock(_mutex);
                _longestHeld = std::max(_longestHeld, Clock::now() - client.ConnectedAt);
            }
            if (whenCut == WhenCut::Return) return connectAgain(client);
            client.Left = true;
            hasStarted(client);
            ++_cut;
        };

        for (Client& client : clients) connectAgain(client);
        const auto until = Clock::now() + std::chrono::seconds(20);
        std::vector<pollfd> waiting;
        while (!stop.stop_requested() && Clock::now() < until) {
            waiting.clear();
            for (const Client& client : clients)
                waiting.push_back({.fd = client.Socket, .events = POLLIN, .revents = 0});
            poll(waiting.data(), waiting.size(), /*timeout=*/10);
            for (std::size_t i = 0; i < clients.size(); ++i) {
                Client& client = clients[i];
                if (client.Left) continue;
                if (client.Socket < 0) {
                    connectAgain(client);
                    continue;
                }
                if (waiting[i].revents != 0 && !Drain(client.Socket)) {
                    cut(client);
                    continue;
                }
                if (client.Sent < trickled.size() && Clock::now() >= client.NextByte) {
                    if (send(client.Socket, &trickled[client.Sent], 1, MSG_NOSIGNAL) != 1) {
                        cut(client);
                        continue;
                    }
                    ++client.Sent;
                    client.NextByte += std::chrono::milliseconds(100);
                    hasStarted(client);
                }
            }
        }
        for (const Client& client : clients) close(client.Socket);
        _done = true;
    }

    /// Reads what the server answered. False once it has closed the connection.
    static bool Drain(int socket) {
        char bytes[4096];
        while (true) {
            const ssize_t received = recv(socket, bytes, sizeof bytes, 0);
            if (received > 0) continue;
            return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

    std::atomic<int> _count = -1;
    std::atomic<int> _started = 0;
    std::atomic<int> _cut = 0;
    std::atomic<bool> _done = false;
    mutable std::mutex _mutex;
    Duration _longestHeld{};
    std::jthread _thread;
};

}  // namespace Testing
