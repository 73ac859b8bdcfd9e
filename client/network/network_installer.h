#pragma once

#include "client/network/configuration/network_configuration.h"

namespace Engine {
class Container;
}
namespace Platform {
struct Device;
}

namespace Code::Network {

/// Binds each of the device's services under its interface. The device must outlive the container.
void BindPlatform(Engine::Container& container, Platform::Device& device);

/// Binds the framework's services (logger, schedulers, serializer) and the network client's into the project's
/// container. They need the platform's services, and an `INetworkAnalytics`. The battle scene binds `RoomApi` itself.
void InstallNetwork(Engine::Container& container, const NetworkSettings& settings);

}  // namespace Code::Network
