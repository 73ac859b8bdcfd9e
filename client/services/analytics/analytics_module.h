/*
 * Sets the contract between the analytics service and the back ends it reports to. The service
 * picks modules by their type flag and passes each one the event, its parameters and the sending
 * options. The shorter `ReportEvent` forms build a parameter list and end in the virtual one.
 */
#pragma once

#include <string>

#include "base/task.h"
#include "platform/kits/analytics_kit.h"

namespace Code::Services {

using AnalyticsValue = Platform::AnalyticsValue;
/// In insertion order: `{{AnalyticsParameters::RESULT, "win"}, {AnalyticsParameters::POINTS, 3}}`.
using EventParameters = Platform::AnalyticsParameters;

/// Flags. As the mask of a report, `Undefined` means every module.
enum class AnalyticsModuleType { Undefined = 0, EngineAnalytics = 1, MetricsSdk = 2, CloudAnalytics = 4 };

/// One back end of the analytics service. `sendProfileInfo` attaches the default parameters.
class IAnalyticsModule {
public:
    virtual ~IAnalyticsModule() = default;

    virtual bool Debug() const = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual bool IsReady() const = 0;
    virtual Base::Task<> Activate() = 0;
    virtual void Deactivate() = 0;

    virtual void ReportEvent(const std::string& eventName, const EventParameters& parameters, bool sendProfileInfo,
                             bool sendBuffer) = 0;
    // Not virtual, so a module overrides only the full form. That override hides the shorthands in
    // the derived class, so call them through `IAnalyticsModule`.
    void ReportEvent(const std::string& eventName, bool sendProfileInfo, bool sendBuffer) {
        ReportEvent(eventName, EventParameters(), sendProfileInfo, sendBuffer);
    }
    void ReportEvent(const std::string& eventName, const std::string& parameter, const AnalyticsValue& value,
                     bool sendProfileInfo, bool sendBuffer) {
        // The outer braces are the list and the inner ones its single name and value pair.
        ReportEvent(eventName, EventParameters{{parameter, value}}, sendProfileInfo, sendBuffer);
    }
    virtual void ReportPurchaseEvent(const std::string& productId, const std::string& currency, double price,
                                     const std::string& receiptData) = 0;

    virtual void SetDefaultParameter(const std::string& parameterName, const AnalyticsValue& value) = 0;
    virtual void ClearDefaultParameters() = 0;
};

}  // namespace Code::Services
