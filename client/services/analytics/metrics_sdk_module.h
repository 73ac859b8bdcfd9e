#pragma once

#include "client/services/analytics/analytics_module.h"

namespace Code::Services {

/// Hands events to the platform's analytics kit, which sends them on its own schedule: `sendBuffer` is ignored.
class MetricsSdkModule final : public IAnalyticsModule {
public:
    /// Only `ReportEventPartially` keeps to it.
    static constexpr std::size_t MAX_EVENT_PARAMETERS = 25;

    explicit MetricsSdkModule(Platform::IAnalyticsKit& kit) : _kit(kit) {}

    bool Debug() const override { return _debug; }
    void SetDebug(bool debug) override { _debug = debug; }
    bool IsReady() const override { return _kit.IsInitialized(); }
    Base::Task<> Activate() override { return Base::Completed(); }
    void Deactivate() override {}

    using IAnalyticsModule::ReportEvent;
    void ReportEvent(const std::string& eventName, const EventParameters& parameters, bool sendProfileInfo,
                     bool sendBuffer) override;
    /// Splits an event that has too many parameters into several, each with all of `additionalParameters`.
    void ReportEventPartially(const std::string& eventName, const EventParameters& parameters,
                              const EventParameters& additionalParameters);
    void ReportPurchaseEvent(const std::string& productId, const std::string& currency, double price,
                             const std::string& receiptData) override;

    void SetDefaultParameter(const std::string& parameterName, const AnalyticsValue& value) override;
    void ClearDefaultParameters() override { _defaultParameters.Clear(); }

private:
    void AddDefaultInfo(EventParameters& parameters) const;
    void Report(const std::string& eventName, const EventParameters& parameters, bool sendBuffer);

    Platform::IAnalyticsKit& _kit;
    EventParameters _defaultParameters;
    bool _debug = false;
};

}  // namespace Code::Services
