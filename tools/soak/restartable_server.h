#pragma once

#include <optional>

#include "tools/dev-server/server.h"

namespace Soak {

/// A development server that goes down as a killed one does, without a goodbye, and comes back on the same HTTP port.
class RestartableServer {
public:
    RestartableServer() { Revive(); }

    const DevServer::Server& Get() const { return Base::Required(_server, "The running server"); }
    bool IsUp() const { return _server.has_value(); }

    void Kill() { _server.reset(); }
    void Revive() { _options.HttpPort = _server.emplace(_options).HttpPort(); }

private:
    DevServer::ServerOptions _options{.Faults = {.VanishesOnClose = true}};
    std::optional<DevServer::Server> _server;
};

}  // namespace Soak
