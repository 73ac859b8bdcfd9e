#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "base/ordered_map.h"

namespace Platform {

using AnalyticsValue = std::variant<bool, int, std::int64_t, float, double, std::string>;
using AnalyticsParameters = Base::OrderedMap<std::string, AnalyticsValue>;

struct AnalyticsKitSettings {
    std::string ApiKey;
    bool ExceptionsReporting = false;
    bool StatisticsSending = true;  ///< Without it, nothing is recorded.
    bool Logs = false;
    bool LocationTracking = false;
};

struct Revenue {
    double Price = 0;
    std::string Currency;
    std::string ProductId;
    std::string ReceiptData;
    std::string ReceiptSignature;
};

/// An analytics service. Main thread only. What is reported before `Start` is dropped.
class IAnalyticsKit {
public:
    virtual ~IAnalyticsKit() = default;

    virtual void Start(const AnalyticsKitSettings& settings) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
    virtual void ReportRevenue(const Revenue& revenue) = 0;
    virtual void SendEventsBuffer() = 0;
};

/// Appends each event to a file as a line of JSON, `{"time":…,"event":…,"parameters":{…}}`. Nothing leaves the machine,
/// and neither the key nor a receipt is written. A full file replaces "<name>.1" and a new one begins.
class FileAnalyticsKit final : public IAnalyticsKit {
public:
    /// With no file, events are forgotten.
    explicit FileAnalyticsKit(std::optional<std::filesystem::path> file, std::uintmax_t maxFileSize = 1 << 20);

    void Start(const AnalyticsKitSettings& settings) override;
    bool IsInitialized() const override { return _isInitialized; }

    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override;
    void ReportRevenue(const Revenue& revenue) override;
    /// Events are written as they come, so none is waiting.
    void SendEventsBuffer() override {}

private:
    void Append(const std::string& line) const;

    std::optional<std::filesystem::path> _file;
    std::uintmax_t _maxFileSize;
    bool _isInitialized = false;
    bool _isRecording = false;
};

}  // namespace Platform
