#include "platform/settings/settings_store.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "base/files.h"
#include "base/json_depth.h"
#include "base/log.h"
#include "base/text.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::string ToLine(const std::string& key, const SettingsStore::Value& value) {
    Json record{{"key", key}};
    if (const int* integer = std::get_if<int>(&value)) {
        record["int"] = *integer;
    } else if (const float* real = std::get_if<float>(&value)) {
        // As text, since JSON has no infinity.
        record["float"] = fmt::format("{}", *real);
    } else {
        record["string"] = std::get<std::string>(value);
    }
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Throws when the record holds no value.
SettingsStore::Value ValueOf(const Json& record) {
    if (record.contains("int")) return Base::Required(Base::ParseNumber<int>(record["int"].dump()), "An integer");
    if (!record.contains("float")) return record.at("string").get<std::string>();

    return Base::Required(Base::ParseNumber<float>(record["float"].get<std::string>()), "A number");
}

void Step(const SettingsStore::StepHook& beforeEachStep, std::string_view step) {
    if (beforeEachStep) beforeEachStep(step);
}

[[noreturn]] void FailToWrite(const fs::path& path, const std::string& temporary) {
    const int error = errno;
    std::remove(temporary.c_str());
    throw std::system_error(error, std::generic_category(), path.string());
}

/// After a crash at any point, `path` holds either its old or its new content.
void WriteAtomically(const fs::path& path, const std::string& content, const SettingsStore::StepHook& beforeEachStep) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // Named by process, since two games may run on one data folder.
    const std::string temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    Step(beforeEachStep, "write");
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(temporary.c_str(), "wb"), std::fclose);
    if (!file || std::fwrite(content.data(), 1, content.size(), file.get()) != content.size() ||
        std::fflush(file.get()) != 0) {
        FailToWrite(path, temporary);
    }
    Step(beforeEachStep, "sync");
    if (fsync(fileno(file.get())) != 0) FailToWrite(path, temporary);
    Step(beforeEachStep, "rename");
    if (std::rename(temporary.c_str(), path.c_str()) != 0) FailToWrite(path, temporary);
}

/// Those that `WriteAtomically` was killed over, the newest first. That of a process which still runs may be in use.
std::vector<fs::path> AbandonedTemporaries(const fs::path& path) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code ignored;
    for (const fs::path& file : fs::directory_iterator(path.parent_path(), ignored)) {
        if (file.extension() != ".tmp" || file.stem().stem() != path.filename()) continue;
        const std::string number = file.stem().extension();
        const auto writer = number.empty() ? std::nullopt : Base::ParseNumber<int>(number.substr(1));
        if (writer && kill(*writer, 0) != 0 && errno == ESRCH) {
            found.emplace_back(fs::last_write_time(file, ignored), file);
        }
    }
    std::ranges::sort(found, std::greater{});
    std::vector<fs::path> files;
    for (auto& [time, file] : found) files.push_back(std::move(file));
    return files;
}

/// Beside the save that it would have replaced, an abandoned temporary file is litter. Without the save, the newest
/// is the best there is of it and takes its place: a first save killed before its rename leaves just that.
void TakeUpAbandonedTemporaries(const fs::path& path) {
    std::vector<fs::path> abandoned = AbandonedTemporaries(path);
    std::error_code error;
    if (!abandoned.empty() && !fs::exists(path, error) && !error) {
        // A second name, which fails where a game that has just started on the same folder has saved meanwhile.
        fs::create_hard_link(abandoned.front(), path, error);
        if (error && error != std::errc::file_exists) fs::rename(abandoned.front(), path, error);
        if (!error) {
            Base::Log::Warning("[SettingsStore] The save was missing and was taken from {}, which a killed save left",
                               abandoned.front().string());
        }
    }
    for (const fs::path& file : abandoned) fs::remove(file, error);
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    try {
        return Base::ReadFile(path);
    } catch (const Base::Error&) {
        return std::nullopt;
    }
}

}  // namespace

SettingsStore::SettingsStore(fs::path file, StepHook beforeEachStep)
    : _file(std::move(file)), _beforeEachStep(std::move(beforeEachStep)) {
    TakeUpAbandonedTemporaries(*_file);
    std::error_code error;
    if (!fs::exists(*_file, error) && !error) return;

    _isFileDamaged = !ReadFile();
    _hasUnsavedChanges = _isFileDamaged;
    Save();
}

SettingsStore::~SettingsStore() {
    Save();
}

template <class T>
T SettingsStore::Get(std::string_view key, T defaultValue) const {
    const auto found = _values.find(key);
    const T* value = found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void SettingsStore::Set(std::string_view key, Value value) {
    _values.insert_or_assign(std::string(key), std::move(value));
    _hasUnsavedChanges = true;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _hasUnsavedChanges = true;
}

void SettingsStore::Save() {
    if (!_file || !_hasUnsavedChanges) return;
    Base::Log::Guarded("[SettingsStore] Saving", [this] {
        if (_isFileDamaged) KeepDamagedFile();
        std::string content;
        for (const auto& [key, value] : _values) content += ToLine(key, value);
        WriteAtomically(*_file, content, _beforeEachStep);
        _hasUnsavedChanges = false;
    });
}

/// Takes every record that can be read; false if anything could not.
bool SettingsStore::ReadFile() {
    const std::optional<std::string> read = TryReadFile(*_file);
    if (!read) return false;
    const std::string& content = *read;

    bool isWhole = true;
    for (std::size_t start = 0, end = 0; start < content.size(); start = end + 1) {
        end = std::min(content.find('\n', start), content.size());
        if (end == start) continue;
        try {
            const Json record = Base::ParseJson<Json>(content.substr(start, end - start));
            _values.insert_or_assign(record.at("key").get<std::string>(), ValueOf(record));
        } catch (const std::exception&) {
            isWhole = false;
        }
    }
    if (!isWhole) _damagedText = content;
    return isWhole;
}

/// Gives the damaged file a second name, or failing that makes a copy, so that it outlives the save that replaces it.
/// A start that was killed after this may have kept it already.
void SettingsStore::KeepDamagedFile() {
    fs::path kept;
    for (int number = 1; kept.empty(); ++number) {
        const fs::path name = fmt::format("{}.damaged-{}", _file->string(), number);
        if (fs::exists(name)) {
            if (_damagedText && TryReadFile(name) == _damagedText) kept = name;
            continue;
        }
        Step(_beforeEachStep, "link");
        std::error_code error;
        fs::create_hard_link(*_file, name, error);
        if (error == std::errc::file_exists) continue;
        if (error && !_damagedText) throw std::system_error(error, name.string());
        if (error) WriteAtomically(name, *_damagedText, _beforeEachStep);
        kept = name;
    }
    _isFileDamaged = false;
    Base::Log::Error("[SettingsStore] The save is damaged and was kept as {}; {} values were recovered", kept.string(),
                     _values.size());
}

}  // namespace Platform
