#pragma once

#include <string>

#include "platform/kits/analytics_kit.h"

namespace Code::Network {

/// The part of the analytics service that the network client reports to. The service is bound under this too.
class INetworkAnalytics {
public:
    virtual ~INetworkAnalytics() = default;

    /// Stores a parameter for later events.
    virtual void SetDefaultParameter(const std::string& parameterName, const Platform::AnalyticsValue& value) = 0;
    /// Reports a loading step by its name.
    virtual void ReportProgressState(const std::string& state) = 0;
    virtual void ReportProgressError(const std::string& step, const std::string& errorMessage) = 0;
};

}  // namespace Code::Network
