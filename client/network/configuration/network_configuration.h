#pragma once

#include <cstdint>
#include <string>

#include "platform/net/end_point.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Code::Network {

/// How the client finds its game server.
enum class ConnectType {
    DebugServer = 0,  ///< Creates a room on the configured server over HTTP, and joins that.
    Cluster = 1,      ///< Asks the router for servers, and joins a random room on the nearest.
    Pair = 2,         ///< A configured matchmaker and backend; rooms can't be joined this way.
    Standalone = 3,   ///< Joins a random room on the configured server.
};

/// The endpoints of the configured mode. Asking for one that the mode doesn't have raises `ArgumentOutOfRangeError`,
/// except for the game server's address and port, which are then empty and 0. Safe from any thread.
class INetworkConfiguration {
public:
    virtual ~INetworkConfiguration() = default;

    virtual ConnectType GetConnectType() const = 0;
    virtual std::string RouterUrl() const = 0;
    virtual std::string GetBackendProtocol() const = 0;
    virtual std::string GetBackendAddress() const = 0;
    virtual std::uint16_t GetBackendPort() const = 0;
    virtual std::string GetGameServerAddress() const = 0;
    virtual std::uint16_t GetGameServerPort() const = 0;
    virtual std::uint16_t GetGameServerHttpPort() const = 0;
    virtual std::string GetMatchMakerAddress() const = 0;
    virtual std::uint16_t GetMatchMakerPort() const = 0;
};

/// The endpoints of every mode, as data. The defaults lead to a development server on this machine.
struct NetworkSettings {
    Network::ConnectType ConnectType = Network::ConnectType::Cluster;
    std::string RouterUrl = "http://127.0.0.1:" + std::to_string(Platform::kDevelopmentHttpPort);

    // These also serve `Standalone`.
    std::string DebugServerBackendProtocol = "http";
    std::string DebugServerBackendAddress = "127.0.0.1";
    std::uint16_t DebugServerBackendPort = Platform::kDevelopmentHttpPort;
    std::string DebugServerGameServerAddress = "127.0.0.1";
    std::uint16_t DebugServerGameServerPort = Platform::kDevelopmentUdpPort;
    std::uint16_t DebugServerGameServerHttpPort = Platform::kDevelopmentHttpPort;

    std::string PairBackendProtocol = "http";
    std::string PairBackendAddress = "127.0.0.1";
    std::uint16_t PairBackendPort = Platform::kDevelopmentHttpPort;
    std::string PairMatchMakerAddress = "127.0.0.1";
    std::uint16_t PairMatchMakerPort = Platform::kDevelopmentUdpPort;

    static void Describe(Engine::Schema<NetworkSettings>& schema);

    bool IsDebugServer() const { return ConnectType == Network::ConnectType::DebugServer; }
    bool IsStandAlone() const { return ConnectType == Network::ConnectType::Standalone; }
    bool IsPair() const { return ConnectType == Network::ConnectType::Pair; }
    bool IsCluster() const { return ConnectType == Network::ConnectType::Cluster; }
};

class NetworkConfiguration final : public INetworkConfiguration {
public:
    explicit NetworkConfiguration(NetworkSettings settings) : _settings(std::move(settings)) {}

    ConnectType GetConnectType() const override { return _settings.ConnectType; }
    std::string RouterUrl() const override { return _settings.RouterUrl; }
    /// Only while nobody is reading.
    void SetRouterUrl(std::string url) { _settings.RouterUrl = std::move(url); }

    std::string GetBackendProtocol() const override;
    std::string GetBackendAddress() const override;
    std::uint16_t GetBackendPort() const override;
    std::string GetGameServerAddress() const override;
    std::uint16_t GetGameServerPort() const override;
    std::uint16_t GetGameServerHttpPort() const override;
    std::string GetMatchMakerAddress() const override;
    std::uint16_t GetMatchMakerPort() const override;

private:
    bool UsesDebugServer() const;
    void RequirePair() const;

    NetworkSettings _settings;
};

/// For a switch over `ConnectType` that meets a mode it can't serve.
[[noreturn]] void ThrowUnsupported(ConnectType connectType);

}  // namespace Code::Network
