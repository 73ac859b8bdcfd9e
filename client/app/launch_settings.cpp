/*
 * Names the settings' own JSON fields and fills one object in two passes, the asset file first and
 * the override second.
 */
#include "client/app/launch_settings.h"

#include "engine/data/data.h"
#include "engine/data/schema.h"

namespace Code::App {

void LaunchSettings::Describe(Engine::Schema<LaunchSettings>& schema) {
    schema.Inherit<NetworkSettings>();
    schema.Field("AnalyticsApiKey", &LaunchSettings::AnalyticsApiKey).Field("AdSdkKey", &LaunchSettings::AdSdkKey);
}

LaunchSettings LaunchSettings::Load(Engine::AssetStore& assets, const SettingsOverride& override) {
    LaunchSettings settings = *assets.Load<LaunchSettings>("config/settings.json");
    const Engine::Data changes = Engine::Data::Parse(override.Json, override.Source);
    // Reads into the copy filled above, so a field that the override leaves out keeps its value.
    Engine::Members::Of(settings).Read(Engine::DataReader(changes, assets));
    return settings;
}

}  // namespace Code::App
