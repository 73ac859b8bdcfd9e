/*
 * Holds the list that decides which analytics modules get created. The service reads it through
 * `IAnalyticsConfiguration` when it initializes and handles the entries in their order.
 */
#pragma once

#include <vector>

#include "client/services/analytics/analytics_module.h"
#include "engine/container/injected.h"
#include "engine/scene/node.h"

namespace Code::Services {

struct AnalyticsModuleInfo {
    static void Describe(Engine::Schema<AnalyticsModuleInfo>& schema);

    AnalyticsModuleType type = AnalyticsModuleType::Undefined;
    /// The template that carries the kit's component; may be empty.
    Engine::Ref<Engine::Node> sceneNode;
    // Off by default, so an entry has to be switched on before the service looks at its type or
    // template.
    bool enabled = false;
    bool debug = false;
};

class IAnalyticsConfiguration {
public:
    virtual ~IAnalyticsConfiguration() = default;

    virtual std::vector<AnalyticsModuleInfo> GetModuleConfigs() const = 0;
};

class AnalyticsConfiguration final : public IAnalyticsConfiguration {
public:
    static void Describe(Engine::Schema<AnalyticsConfiguration>& schema);

    // Returns a copy, so a caller can change or keep the list without touching the configuration.
    std::vector<AnalyticsModuleInfo> GetModuleConfigs() const override { return _modules; }

private:
    std::vector<AnalyticsModuleInfo> _modules;
};

}  // namespace Code::Services
