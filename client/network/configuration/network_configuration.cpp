/*
 * Answers endpoint questions from one settings object, according to its connect type. The debug
 * server and standalone modes read the `DebugServer` fields, and the pair mode reads the `Pair`
 * fields. The cluster mode has only its router URL here, because its backend and matchmaker come
 * from the routes built out of the router's list. A getter therefore checks the mode before it
 * reads a field, and a mode without that endpoint ends in `ThrowUnsupported`.
 */
#include "client/network/configuration/network_configuration.h"

#include "engine/data/schema.h"
#include "framework/messages/enum_text.h"

namespace Code::Network {

// Lists each field of the settings, so a field added to the struct needs its own line here too.
void NetworkSettings::Describe(Engine::Schema<NetworkSettings>& schema) {
    schema.Field("ConnectType", &NetworkSettings::ConnectType);
    schema.Field("RouterUrl", &NetworkSettings::RouterUrl);
    schema.Field("DebugServerBackendProtocol", &NetworkSettings::DebugServerBackendProtocol);
    schema.Field("DebugServerBackendAddress", &NetworkSettings::DebugServerBackendAddress);
    schema.Field("DebugServerBackendPort", &NetworkSettings::DebugServerBackendPort);
    schema.Field("DebugServerGameServerAddress", &NetworkSettings::DebugServerGameServerAddress);
    schema.Field("DebugServerGameServerPort", &NetworkSettings::DebugServerGameServerPort);
    schema.Field("DebugServerGameServerHttpPort", &NetworkSettings::DebugServerGameServerHttpPort);
    schema.Field("PairBackendProtocol", &NetworkSettings::PairBackendProtocol);
    schema.Field("PairBackendAddress", &NetworkSettings::PairBackendAddress);
    schema.Field("PairBackendPort", &NetworkSettings::PairBackendPort);
    schema.Field("PairMatchMakerAddress", &NetworkSettings::PairMatchMakerAddress);
    schema.Field("PairMatchMakerPort", &NetworkSettings::PairMatchMakerPort);
}

// The debug check comes first, so `RequirePair` is reached only by the pair and cluster modes, and
// of these it raises for cluster. The address and port getters follow the same order.
std::string NetworkConfiguration::GetBackendProtocol() const {
    if (UsesDebugServer()) return _settings.DebugServerBackendProtocol;
    RequirePair();
    return _settings.PairBackendProtocol;
}

std::string NetworkConfiguration::GetBackendAddress() const {
    if (UsesDebugServer()) return _settings.DebugServerBackendAddress;
    RequirePair();
    return _settings.PairBackendAddress;
}

std::uint16_t NetworkConfiguration::GetBackendPort() const {
    if (UsesDebugServer()) return _settings.DebugServerBackendPort;
    RequirePair();
    return _settings.PairBackendPort;
}

std::string NetworkConfiguration::GetGameServerAddress() const {
    return UsesDebugServer() ? _settings.DebugServerGameServerAddress : std::string();
}

std::uint16_t NetworkConfiguration::GetGameServerPort() const {
    return UsesDebugServer() ? _settings.DebugServerGameServerPort : 0;
}

// Unlike the two getters above, this has no neutral value: pair and cluster raise.
std::uint16_t NetworkConfiguration::GetGameServerHttpPort() const {
    if (!UsesDebugServer()) ThrowUnsupported(_settings.ConnectType);
    return _settings.DebugServerGameServerHttpPort;
}

// Only the pair mode passes; the debug server and standalone modes raise here, although they do
// have a backend.
std::string NetworkConfiguration::GetMatchMakerAddress() const {
    RequirePair();
    return _settings.PairMatchMakerAddress;
}

std::uint16_t NetworkConfiguration::GetMatchMakerPort() const {
    RequirePair();
    return _settings.PairMatchMakerPort;
}

bool NetworkConfiguration::UsesDebugServer() const {
    return _settings.IsDebugServer() || _settings.IsStandAlone();
}

void NetworkConfiguration::RequirePair() const {
    if (!_settings.IsPair()) ThrowUnsupported(_settings.ConnectType);
}

// Declared `[[noreturn]]`, so it must leave by the exception on every path; callers return no
// value after it.
void ThrowUnsupported(ConnectType connectType) {
    throw Base::ArgumentOutOfRangeError("Not supported with the connect type " + Velmor::EnumText(connectType));
}

}  // namespace Code::Network
