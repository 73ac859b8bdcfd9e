/*
 * Builds the platform services from one set of options; without a data folder, neither the
 * settings store nor the analytics kit is given a file.
 */
#include "platform/device.h"

namespace Platform {

Device::Device(const DeviceOptions& options)
    : Settings(options.DataFolder ? SettingsStore(*options.DataFolder / "settings.jsonl") : SettingsStore()),
      Application(options.UrlOpener),
      Random(options.RandomSeed ? Platform::Random(*options.RandomSeed) : Platform::Random()),
      Http(options.HttpReplies),
      Udp(options.Udp),
      Ads(options.ConsentDialog),
      Analytics(options.DataFolder ? std::optional(*options.DataFolder / "analytics.jsonl") : std::nullopt) {}

}  // namespace Platform
