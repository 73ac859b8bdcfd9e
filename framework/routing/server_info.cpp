/*
 * Converts between the textual and numeric forms of a server's ports and versions, and answers
 * questions about servers from them. Lists arrive as separated text and pass through SplitAndTrim;
 * ports are then parsed strictly, while blank versions are skipped. ServerInfo stores its ports
 * just as text, so each question about a port parses them again through Identity. The version
 * helpers compare the lists of two servers as exact strings.
 */
#include "framework/routing/server_info.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "base/time_source.h"
#include "framework/messages/enum_text.h"

namespace Velmor {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // For a blank text the search gives npos, which the minimum turns into the full length, so
    // everything is removed. The search below then gives npos too, and npos + 1 wraps to 0, an
    // empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

/// Always at least one part.
std::vector<std::string_view> SplitAndTrim(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        // The parts are views into the caller's text, which must outlive them. Empty parts are
        // kept: "a,,b" gives "a", "" and "b".
        parts.push_back(Trim(text.substr(0, end)));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

bool Contains(const auto& items, const auto& item) {
    return std::ranges::find(items, item) != items.end();
}

}  // namespace

// PortsString is built from the member Ports, since the parameter has been moved from by then.
ServerIdentity::ServerIdentity(std::string address, std::vector<std::uint16_t> ports, Velmor::ServerRole serverRole)
    : Address(std::move(address)),
      Ports(std::move(ports)),
      PortsString(GetAsPortString(Ports)),
      ServerRole(serverRole) {}

// Ports is declared before PortsString, so the text is parsed before it is moved away; swapping
// the two fields would break this. The text is kept as given: "7000, 7001" keeps its space.
ServerIdentity::ServerIdentity(std::string address, std::string ports, Velmor::ServerRole serverRole)
    : Address(std::move(address)),
      Ports(GetAsUshortList(ports)),
      PortsString(std::move(ports)),
      ServerRole(serverRole) {}

std::string ServerIdentity::GetAsPortString(const std::vector<std::uint16_t>& ports, char separator) {
    // The view points at the parameter itself, which lives until the formatting is done. An empty
    // list gives an empty text.
    return fmt::format("{}", fmt::join(ports, std::string_view(&separator, 1)));
}

std::vector<std::uint16_t> ServerIdentity::GetAsUshortList(std::string_view sourceString, char separator) {
    std::vector<std::uint16_t> ports;
    for (const std::string_view part : SplitAndTrim(sourceString, separator)) {
        const char* const end = part.data() + part.size();
        // Parses straight into the element just added. "70000" fails as out of range, and an empty
        // part or "-1" as no number.
        const auto [stop, error] = std::from_chars(part.data(), end, ports.emplace_back());
        // Parsing stops at the first character that doesn't fit, so "70a" yields 70 without an
        // error; comparing `stop` with the end rejects it.
        if (error != std::errc() || stop != end) {
            throw Base::FormatError(fmt::format("Can not parse string as List<ushort> {}", sourceString));
        }
    }
    return ports;
}

// The numbers may come in any order, but the texts must match exactly, so "7000,7001" and
// "7001,7000" make different identities.
bool ServerIdentity::Equals(const ServerIdentity& other) const {
    return Address == other.Address && PortsString == other.PortsString && ServerRole == other.ServerRole &&
           Ports.size() == other.Ports.size() &&
           std::ranges::all_of(Ports, [&](std::uint16_t port) { return Contains(other.Ports, port); });
}

std::string ServerIdentity::ToString() const {
    return fmt::format("{}://{}:[{}]", EnumText(ServerRole), Address, fmt::join(Ports, ""));
}

// Takes the ports as text, not the numbers. Approval and report time keep their defaults, so a new
// entry isn't actual until both are set.
ServerInfo::ServerInfo(const ServerIdentity& identity, std::string name, std::string region, std::uint16_t httpPort,
                       std::uint16_t httpsPort)
    : Address(identity.Address),
      Ports(identity.PortsString),
      HttpPort(httpPort),
      HttpsPort(httpsPort),
      ServerRole(identity.ServerRole),
      Name(std::move(name)),
      Region(std::move(region)) {}

std::uint16_t ServerInfo::GetLessLoadedPort() const {
    // There is a first element, because parsing either gives at least one port or throws.
    // "7001,7000" gives 7001.
    return Identity().Ports.front();
}

// "1.0, ,1.1," gives "1.0" and "1.1", and an empty text gives no versions. Duplicates stay.
std::vector<std::string> ServerInfo::ClientVersionList() const {
    std::vector<std::string> versions;
    for (const std::string_view part : SplitAndTrim(ClientVersion, ',')) {
        if (!part.empty()) versions.emplace_back(part);
    }
    return versions;
}

bool ServerInfo::IsActual(int actualTimeoutMs) const {
    // The date is tested before it is dereferenced. The limit is exclusive: with a timeout of
    // 5000, a report exactly 5000 ms old no longer counts.
    return IsApproved && ActualizedOn &&
           Base::Time::UtcNow() - *ActualizedOn < std::chrono::milliseconds(actualTimeoutMs);
}

std::vector<std::string> ServerInfoExtensions::GetVersionIntersection(const ServerInfo& first,
                                                                      const ServerInfo& second) {
    const std::vector<std::string> accepted = second.ClientVersionList();
    std::vector<std::string> shared;
    for (std::string& version : first.ClientVersionList()) {
        // The move comes last, after both searches have read the version. "1.2,1.0,1.2" against
        // "1.0,1.2" gives "1.2" and "1.0".
        if (Contains(accepted, version) && !Contains(shared, version)) shared.push_back(std::move(version));
    }
    return shared;
}

bool ServerInfoExtensions::AreVersionsIntersect(const ServerInfo& first, const ServerInfo& second) {
    return !GetVersionIntersection(first, second).empty();
}

std::string UrlHelper::GetUrl(int httpPort, int httpsPort, std::string_view address) {
    const bool isSecure = httpsPort > 0;
    return fmt::format("{}://{}:{}", isSecure ? "https" : "http", address, isSecure ? httpsPort : httpPort);
}

}  // namespace Velmor
