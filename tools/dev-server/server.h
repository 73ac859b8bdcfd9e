#pragma once

#include <memory>

#include "tools/dev-server/server_options.h"

namespace DevServer {

class GameHost;
class WebService;

/// A router, a backend and a game server on this machine, for development and tests. It serves from construction to
/// destruction. All but HTTP runs on `Base::Time`, so under a `ManualTime` it keeps step with clients in its process.
class Server {
public:
    /// Throws if a port is taken.
    explicit Server(const ServerOptions& options = {});
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    /// Closes every connection, so that the clients learn of it at once.
    ~Server();

    std::uint16_t HttpPort() const;
    std::uint16_t UdpPort() const;

    int ConnectionCount() const;
    int RoomCount() const;

private:
    void ServeRouter(const std::string& clientVersion);
    void ServeBackend(const Shared::Data::DataStorage& storage);

    std::shared_ptr<GameHost> _gameHost;
    std::unique_ptr<WebService> _web;
};

}  // namespace DevServer
