#pragma once

#include <string>

namespace Code::Services {

/// What identifies this game to the kits' services. They come from the settings, and are never logged.
struct KitKeys {
    std::string AnalyticsApiKey;
    std::string AdSdkKey;
};

}  // namespace Code::Services
