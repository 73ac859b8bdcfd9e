/*
 * Starts the analytics kit as soon as the component is created, with the API key from the injected
 * keys and the switches held in its fields.
 */
#include "client/services/analytics/metrics_sdk.h"

#include "client/services/lifecycle/kit_keys.h"
#include "engine/engine.h"
#include "platform/kits/analytics_kit.h"

namespace Code::Services {

void MetricsSdk::Describe(Engine::Schema<MetricsSdk>& schema) {
    schema.Field("_exceptionsReporting", &MetricsSdk::_exceptionsReporting)
        .Field("_statisticsSending", &MetricsSdk::_statisticsSending)
        .Field("_logs", &MetricsSdk::_logs)
        .Field("_locationTracking", &MetricsSdk::_locationTracking);
    schema.Inject(&MetricsSdk::_kit, &MetricsSdk::_keys);
}

void MetricsSdk::OnCreate() {
    _kit->Start({.ApiKey = _keys->AnalyticsApiKey,
                 .ExceptionsReporting = _exceptionsReporting,
                 .StatisticsSending = _statisticsSending,
                 .Logs = _logs,
                 .LocationTracking = _locationTracking});
}

// The switches must be set before the base's `OnCreate`, which reads them once to start the kit;
// set afterwards, they would not reach it.
void PlaceholderMetricsSdk::OnCreate() {
    _exceptionsReporting = true;
    _statisticsSending = true;
    _logs = true;
    _locationTracking = false;
    MetricsSdk::OnCreate();
}

}  // namespace Code::Services
