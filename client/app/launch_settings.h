#pragma once

#include <cstddef>
#include <string>

#include "client/network/configuration/network_configuration.h"
#include "client/services/lifecycle/kit_keys.h"

namespace Engine {
class AssetStore;
}

namespace Code::App {

/// JSON text that is laid over `config/settings.json`, field by field.
struct SettingsOverride {
    /// Far more than every field at once comes to.
    static constexpr std::size_t kMaxFileSize = 64 << 10;

    std::string Json = "{}";
    /// Where it came from, for error messages.
    std::string Source = "the configuration";
};

/// The endpoints and keys of one run.
struct LaunchSettings : Network::NetworkSettings, Services::KitKeys {
    static void Describe(Engine::Schema<LaunchSettings>& schema);

    /// Raises `AssetError` for malformed text, an unknown field or a value that doesn't fit.
    static LaunchSettings Load(Engine::AssetStore& assets, const SettingsOverride& override);
};

}  // namespace Code::App
