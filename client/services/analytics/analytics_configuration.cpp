/*
 * Binds the field names of the configuration data to the members that hold them, so the texts here
 * must match the names used in that data.
 */
#include "client/services/analytics/analytics_configuration.h"

#include "engine/data/schema.h"

namespace Code::Services {

void AnalyticsModuleInfo::Describe(Engine::Schema<AnalyticsModuleInfo>& schema) {
    schema.Field("type", &AnalyticsModuleInfo::type)
        .Field("sceneNode", &AnalyticsModuleInfo::sceneNode)
        .Field("enabled", &AnalyticsModuleInfo::enabled)
        .Field("debug", &AnalyticsModuleInfo::debug);
}

void AnalyticsConfiguration::Describe(Engine::Schema<AnalyticsConfiguration>& schema) {
    // The data name has no underscore, unlike the member.
    schema.Field("modules", &AnalyticsConfiguration::_modules);
}

}  // namespace Code::Services
