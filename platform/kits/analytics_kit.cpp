/*
 * Records analytics events as lines of JSON in a local file. `Start` decides whether anything is
 * recorded, revenue takes the same path as other events, and `Append` opens the file anew for each
 * line, moving a full one aside first. An exception while writing turns recording off until
 * `Start` is called again.
 */
#include "platform/kits/analytics_kit.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"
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
        // The indent of -1 keeps the event on one line. Invalid UTF-8 is replaced, since `dump`
        // would otherwise throw and one bad string would end the recording.
        Append(event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const std::exception& error) {
        _isRecording = false;
        Base::Log::Error("[FileAnalyticsKit] No more events are recorded: {}", error.what());
    }
}

void FileAnalyticsKit::ReportRevenue(const Revenue& revenue) {
    ReportEvent("revenue", {{"price", revenue.Price}, {"currency", revenue.Currency}, {"product", revenue.ProductId}});
}

namespace {

/// The log for appending, if it is a regular file or there is nothing by its name: never through a link, and never
/// waiting for a reader, where a FIFO stands in its place.
Base::FileDescriptor OpenToAppend(const std::filesystem::path& file) {
    Base::FileDescriptor descriptor(
        open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!descriptor && errno == ELOOP) throw Base::Error(file.string() + " is a link, which is not written through");
    if (!descriptor) throw Base::Error(fmt::format("{} can't be written: {}", file.string(), std::strerror(errno)));
    // Asks the open descriptor, not the path, so the answer holds for the very file that will be
    // written.
    struct stat status{};
    if (fstat(descriptor.Number(), &status) != 0 || !S_ISREG(status.st_mode)) {
        throw Base::Error(file.string() + " is not a regular file");
    }
    return descriptor;
}

}  // namespace

void FileAnalyticsKit::Append(const std::string& line) const {
    namespace fs = std::filesystem;
    fs::create_directories(fs::absolute(*_file).parent_path());
    Base::FileDescriptor descriptor = OpenToAppend(*_file);
    struct stat status{};
    // A file may reach the limit exactly: with 1048576 bytes allowed and 1048500 used, a line of
    // 76 bytes still fits and one of 77 starts a new file.
    if (fstat(descriptor.Number(), &status) == 0 &&
        static_cast<std::uintmax_t>(status.st_size) + line.size() > _maxFileSize) {
        // The old descriptor would follow the renamed file, so the line needs a newly opened one.
        descriptor = {};
        // A rename replaces whatever stands by the second name, a link too, and writes into none.
        fs::rename(*_file, _file->string() + ".1");
        descriptor = OpenToAppend(*_file);
    }
    const ssize_t written = write(descriptor.Number(), line.data(), line.size());
    // A partial write counts as a failure too.
    if (written != static_cast<ssize_t>(line.size())) throw Base::Error(_file->string() + " can't be written");
}

}  // namespace Platform
