#pragma once

#include "engine/scene/component.h"

namespace Platform {
class IAnalyticsKit;
}

namespace Code::Services {

struct KitKeys;

/// Starts the analytics kit when it is created.
class MetricsSdk : public Engine::Component {
public:
    static void Describe(Engine::Schema<MetricsSdk>& schema);

protected:
    void OnCreate() override;

    bool _exceptionsReporting = false;
    bool _statisticsSending = true;
    bool _logs = false;
    bool _locationTracking = false;

private:
    Engine::Injected<Platform::IAnalyticsKit> _kit;
    Engine::Injected<KitKeys> _keys;
};

/// Serves when the configuration names no template.
class PlaceholderMetricsSdk final : public MetricsSdk {
private:
    void OnCreate() override;
};

}  // namespace Code::Services
