#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/application/application.h"
#include "platform/application/random.h"
#include "platform/kits/analytics_kit.h"
#include "platform/kits/placeholder_ad_kit.h"
#include "platform/kits/review_kit.h"
#include "platform/kits/social_kit.h"
#include "platform/kits/vibrator.h"
#include "platform/net/http_client.h"
#include "platform/net/udp_transport.h"
#include "platform/settings/settings_store.h"

namespace Platform {

/// The defaults suit a test: nothing is written and no program is started.
struct DeviceOptions {
    /// Where "settings.jsonl" and "analytics.jsonl" are kept.
    std::optional<std::filesystem::path> DataFolder;
    std::optional<std::uint64_t> RandomSeed;
    /// Such as "xdg-open".
    std::string UrlOpener;
    ConsentDialogState ConsentDialog = ConsentDialogState::Applies;
    UdpSettings Udp;
    HttpDelivery HttpReplies = HttpDelivery::Prompt;
};

/// One of each platform service, for one client. Create it before the engine, so that it goes after the last destroy
/// callback: the settings are saved then.
struct Device {
    explicit Device(const DeviceOptions& options = {});

    SettingsStore Settings;
    Platform::Application Application;
    Platform::Random Random;
    HttpClient Http;
    UdpTransport Udp;
    PlaceholderAdKit Ads;
    FileAnalyticsKit Analytics;
    OfflineSocialKit Social;
    StorelessReviewKit Review;
    AbsentVibrator Vibrator;
};

}  // namespace Platform
