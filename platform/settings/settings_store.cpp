#include "platform/settings/settings_store.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <system_error>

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

/// After a crash at any point, `path` holds either its old or its new content.
void WriteAtomically(const fs::path& path, const std::string& content) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // Named by process, since two games may run on one data folder.
    const std::string temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(temporary.c_str(), "wb"), std::fclose);
    const bool isWritten = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                           std::rename(temporary.c_str(), path.c_str()) == 0;
    if (isWritten) return;

    const int error = errno;
    std::remove(temporary.c_str());
    throw std::system_error(error, std::generic_category(), path.string());
}

/// Those that `WriteAtomically` was killed over. That of a process which still runs may be in use.
void RemoveAbandonedTemporaries(const fs::path& path) {
    std::error_code ignored;
    for (const fs::path& file : fs::directory_iterator(path.parent_path(), ignored)) {
        if (file.extension() != ".tmp" || file.stem().stem() != path.filename()) continue;
        const std::string number = file.stem().extension();
        const auto writer = number.empty() ? std::nullopt : Base::ParseNumber<int>(number.substr(1));
        if (writer && kill(*writer, 0) != 0 && errno == ESRCH) fs::remove(file, ignored);
    }
}

}  // namespace

SettingsStore::SettingsStore(fs::path file) : _file(std::move(file)) {
    RemoveAbandonedTemporaries(*_file);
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
        if (_isFileDamaged) SetDamagedFileAside();
        std::string content;
        for (const auto& [key, value] : _values) content += ToLine(key, value);
        WriteAtomically(*_file, content);
        _hasUnsavedChanges = false;
    });
}

/// Takes every record that can be read; false if anything could not.
bool SettingsStore::ReadFile() {
    std::string content;
    try {
        content = Base::ReadFile(*_file);
    } catch (const Base::Error&) {
        return false;
    }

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
    return isWhole;
}

void SettingsStore::SetDamagedFileAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _file->string(), number);
    }
    fs::rename(*_file, aside);
    _isFileDamaged = false;
    Base::Log::Error("[SettingsStore] The save is damaged and was set aside as {}; {} values were recovered",
                     aside.string(), _values.size());
}

}  // namespace Platform
