/*
 * Turns events and purchases into calls on the platform's analytics kit. An event is copied, given
 * the stored default parameters if asked, and handed over by `Report`; an oversized one can be
 * sent in parts instead. A purchase takes another path: its receipt is unpacked from two nested
 * JSON records, and the parts go to the kit as revenue.
 */
#include "client/services/analytics/metrics_sdk_module.h"

#include <nlohmann/json.hpp>

#include "base/json_depth.h"
#include "base/log.h"
#include "client/services/analytics/analytics_names.h"

namespace Code::Services {
namespace {

// The defaults that may be attached to an event. A default stored under another name stays in
// `_defaultParameters` but is not sent, so a new one must be listed here too.
constexpr std::array kAttachedDefaults{AnalyticsParameters::PROFILE_ID, AnalyticsParameters::CYCLES,
                                       AnalyticsParameters::ROUNDS, AnalyticsParameters::SOFT_CURRENCY_BALANCE,
                                       AnalyticsParameters::REGION};

// A duplicate name is logged but not refused: `Set` still runs with the new value.
void AddParameterSafely(const std::string& name, const AnalyticsValue& value, EventParameters& parameters) {
    if (parameters.Contains(name)) Base::Log::Error("[MetricsSdkModule] Event parameters already contains '{}'!", name);
    parameters.Set(name, value);
}

// The parser's own messages quote the text, and a receipt must stay out of the log.
nlohmann::json ParseRecord(const std::string& text, std::string_view what) {
    // Broken text and valid JSON that is not an object, such as `[1]`, end in the same throw
    // below. The object check matters to the callers, since `value()` throws on anything else.
    try {
        nlohmann::json record = Base::ParseJson<nlohmann::json>(text);
        if (record.is_object()) return record;
    } catch (const std::exception&) {
    }
    throw Base::FormatError(fmt::format("the {} is not a JSON object", what));
}

struct PayloadAndroid {
    std::string Json;
    std::string Signature;
};

/// A receipt is a JSON record whose "Payload" is the text of another.
PayloadAndroid ReadPayload(const std::string& receiptData) {
    // The inner record is a string inside the outer one, so it has to be parsed a second time.
    const nlohmann::json payload = ParseRecord(ParseRecord(receiptData, "receipt").value("Payload", ""), "payload");
    // A missing field gives an empty string, but one that is not a string makes `value()` throw.
    return {payload.value("Json", ""), payload.value("Signature", "")};
}

}  // namespace

void MetricsSdkModule::ReportEvent(const std::string& eventName, const EventParameters& parameters,
                                   bool sendProfileInfo, bool /*sendBuffer*/) {
    EventParameters sent = parameters;
    // Defaults go in after the event's own parameters, so a clash of names is logged and the
    // default is set over the event's value.
    if (sendProfileInfo) AddDefaultInfo(sent);
    Report(eventName, sent, /*sendBuffer=*/false);
}

// Each part takes as many parameters as the additional ones leave room for. With 60 parameters and
// 5 additional ones the capacity is 20, so three events go out, each with 25. With no parameters
// nothing is sent, not even the additional ones.
void MetricsSdkModule::ReportEventPartially(const std::string& eventName, const EventParameters& parameters,
                                            const EventParameters& additionalParameters) {
    // Also keeps the subtraction below from reaching zero or wrapping round: a capacity of 0 would
    // never advance `next`, and the loop would not end.
    if (additionalParameters.size() >= MAX_EVENT_PARAMETERS) {
        Base::Log::Error("[MetricsSdkModule] Additional parameters leave no room in '{}'!", eventName);
        return;
    }

    const std::size_t capacity = MAX_EVENT_PARAMETERS - additionalParameters.size();
    for (auto next = parameters.begin(); next != parameters.end();) {
        EventParameters part;
        for (; next != parameters.end() && part.size() < capacity; ++next) part.Add(next->first, next->second);
        for (const auto& [name, value] : additionalParameters) AddParameterSafely(name, value, part);
        Report(eventName, part, /*sendBuffer=*/false);
    }
}

// An empty receipt stops the report. One that cannot be read does not: the error is logged,
// `payload` keeps its empty strings, and the revenue is still reported with the price and product.
void MetricsSdkModule::ReportPurchaseEvent(const std::string& productId, const std::string& currency, double price,
                                           const std::string& receiptData) {
    if (receiptData.empty()) {
        Base::Log::Error("[MetricsSdkModule] Product receipt is null! Product: {}", productId);
        return;
    }

    PayloadAndroid payload;
    try {
        payload = ReadPayload(receiptData);
    } catch (const std::exception& error) {
        Base::Log::Error("[MetricsSdkModule] Purchase receipt parcing error: {}, product: {}", error.what(), productId);
    }
    Base::Log::Error("[MetricsSdkModule] ReportPurchase! product: {}", productId);
    _kit.ReportRevenue({.Price = price,
                        .Currency = currency,
                        .ProductId = productId,
                        .ReceiptData = payload.Json,
                        .ReceiptSignature = payload.Signature});
}

void MetricsSdkModule::SetDefaultParameter(const std::string& parameterName, const AnalyticsValue& value) {
    _defaultParameters.Set(parameterName, value);
}

void MetricsSdkModule::AddDefaultInfo(EventParameters& parameters) const {
    for (const char* name : kAttachedDefaults) {
        // A default that has not been set yet is left out.
        if (const AnalyticsValue* value = _defaultParameters.Find(name)) AddParameterSafely(name, *value, parameters);
    }
}

void MetricsSdkModule::Report(const std::string& eventName, const EventParameters& parameters, bool sendBuffer) {
    _kit.ReportEvent(eventName, parameters);
    if (sendBuffer) _kit.SendEventsBuffer();
}

}  // namespace Code::Services
