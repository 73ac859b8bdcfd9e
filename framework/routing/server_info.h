#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/serialization/entity.h"

namespace Velmor {

enum class ServerRole : std::uint8_t { BackEnd = 1, MatchMaker = 2, GameServer = 3, Router = 4 };

/// What tells one server from another. Its ports travel twice, as numbers and as text, and nothing reconciles them.
struct ServerIdentity final : Record<ServerIdentity> {
    std::string Address;
    std::vector<std::uint16_t> Ports;
    std::string PortsString;
    Velmor::ServerRole ServerRole{};

    ServerIdentity() = default;
    ServerIdentity(std::string address, std::vector<std::uint16_t> ports, Velmor::ServerRole serverRole);
    /// Fails as `GetAsUshortList` does.
    ServerIdentity(std::string address, std::string ports, Velmor::ServerRole serverRole);

    static std::string GetAsPortString(const std::vector<std::uint16_t>& ports, char separator = ',');
    /// Raises `FormatError` unless every part is a port, so also for an empty text.
    static std::vector<std::uint16_t> GetAsUshortList(std::string_view sourceString, char separator = ',');

    bool Equals(const ServerIdentity& other) const;
    /// "GameServer://host:[70007001]": nothing separates the ports.
    std::string ToString() const;

    static void Fields(auto& self, auto& field) { field(self.ServerRole, self.Address, self.Ports, self.PortsString); }
};

/// A server as the router lists it.
struct ServerInfo final : Entity<ServerInfo> {
    std::string Address;
    /// Separated by commas.
    std::string Ports;
    std::uint16_t HttpPort = 0;
    /// 0 when it has none.
    std::uint16_t HttpsPort = 0;
    Velmor::ServerRole ServerRole{};
    std::string Name;
    std::string Region;
    /// The versions that it accepts, separated by commas.
    std::string ClientVersion;
    /// When it last reported to the router.
    std::optional<Base::DateTime> ActualizedOn;
    bool IsApproved = false;
    int PeerCount = 0;

    ServerInfo() = default;
    ServerInfo(const ServerIdentity& identity, std::string name, std::string region, std::uint16_t httpPort,
               std::uint16_t httpsPort);

    /// Raises `FormatError` when `Ports` doesn't parse.
    ServerIdentity Identity() const { return {Address, Ports, ServerRole}; }
    /// The first port. Fails as `Identity` does.
    std::uint16_t GetLessLoadedPort() const;
    std::vector<std::string> ClientVersionList() const;
    /// Approved, and heard from less than `actualTimeoutMs` ago.
    bool IsActual(int actualTimeoutMs) const;

    static void Fields(auto& self, auto& field) {
        field(self.Address, self.Ports, self.ServerRole, self.Name, self.Region, self.ClientVersion, self.ActualizedOn,
              self.IsApproved, self.PeerCount, self.HttpPort, self.HttpsPort);
    }
};

inline namespace ServerInfoExtensions {

/// The client versions that both accept, each once, in the order of the first.
std::vector<std::string> GetVersionIntersection(const ServerInfo& first, const ServerInfo& second);
bool AreVersionsIntersect(const ServerInfo& first, const ServerInfo& second);

}  // namespace ServerInfoExtensions

namespace UrlHelper {
/// Prefers HTTPS when there is a port for it.
std::string GetUrl(int httpPort, int httpsPort, std::string_view address);
}  // namespace UrlHelper

}  // namespace Velmor
