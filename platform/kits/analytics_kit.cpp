#include "platform/kits/analytics_kit.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/time_source.h"

namespace Platform {

using Json = nlohmann::ordered_json;

FileAnalyticsKit::FileAnalyticsKit(std::optional<std::filesystem::path> file, std::uintmax_t maxFileSize)
    : _file(std::move(file)), _maxFileSize(maxFileSize) {}

void FileAnalyticsKit::Start(const AnalyticsKitSettings& settings) {
    _isInitialized = true;
    _isRecording = _file && settings.StatisticsSending;
}

void FileAnalyticsKit::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!_isRecording) return;

    Json values = Json::object();
    for (const auto& [key, value] : parameters) {
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const Json event{{"time", Base::Time::UtcNow().ToIso()}, {"event", name}, {"parameters", values}};
    try {
        Append(event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const std::exception& error) {
        _isRecording = false;
        Base::Log::Error("[FileAnalyticsKit] No more events are recorded: {}", error.what());
    }
}

void FileAnalyticsKit::ReportRevenue(const Revenue& revenue) {
    ReportEvent("revenue", {{"price", revenue.Price}, {"currency", revenue.Currency}, {"product", revenue.ProductId}});
}

void FileAnalyticsKit::Append(const std::string& line) const {
    namespace fs = std::filesystem;
    if (!fs::exists(*_file)) {
        fs::create_directories(fs::absolute(*_file).parent_path());
    } else if (fs::file_size(*_file) + line.size() > _maxFileSize) {
        fs::rename(*_file, _file->string() + ".1");
    }
    std::ofstream stream(*_file, std::ios::app);
    if (!(stream << line).flush()) throw Base::Error(_file->string() + " can't be written");
}

}  // namespace Platform
