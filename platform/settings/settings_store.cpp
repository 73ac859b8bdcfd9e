#include "platform/settings/settings_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"
#include "base/json_depth.h"
#include "base/log.h"
#include "base/text.h"

namespace Platform {
namespace {

// Written in insertion order, so that "key" leads each line; read into a tree, whose look-up doesn't grow with a
// hostile line's count of members.
using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;
namespace fs = std::filesystem;
using Base::FileDescriptor;

std::string ToLine(const std::string& key, const SettingsStore::Value& value) {
    OrderedJson record{{"key", key}};
    if (const int* integer = std::get_if<int>(&value)) {
        record["int"] = *integer;
    } else if (const float* real = std::get_if<float>(&value)) {
        // As text, since JSON has no infinity.
        record["float"] = fmt::format("{}", *real);
    } else {
        record["string"] = std::get<std::string>(value);
    }
    return record.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) + '\n';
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

[[noreturn]] void Fail(const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), path.string());
}

/// The folder of `path`, opened for the calls that act on names inside it; empty, with `errno` set, if it can't be.
FileDescriptor OpenFolder(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

/// Whether there is anything by that name, be it a dangling link.
bool Exists(int folder, const std::string& name) {
    struct stat status{};
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

/// An open temporary file, locked for as long as it is open, and its name in the folder once it has one.
struct Temporary {
    FileDescriptor File;
    std::string Name;
};

constexpr int kNameAttempts = 100;

/// The names that a save of `file` may give its temporary file: by process, since two games may run on one data
/// folder, and then by number, since the processes of two namespaces may have the same id.
std::string TemporaryName(const std::string& file, int attempt) {
    return attempt == 0 ? fmt::format("{}.{}.tmp", file, getpid())
                        : fmt::format("{}.{}-{}.tmp", file, getpid(), attempt + 1);
}

/// A file that has no name yet, where the file system allows, so that it is locked before anyone can see it; else one
/// made under the first free name and locked right after. Either way a new file, never one that was there.
Temporary CreateTemporary(int folder, const fs::path& path) {
    const std::string file = path.filename();
    Temporary temporary{FileDescriptor(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644)), {}};
    for (int attempt = 0; !temporary.File && attempt < kNameAttempts; ++attempt) {
        temporary.Name = TemporaryName(file, attempt);
        constexpr int kNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        temporary.File = FileDescriptor(openat(folder, temporary.Name.c_str(), kNew, 0644));
        if (!temporary.File && errno != EEXIST) Fail(path);
    }
    if (!temporary.File) Fail(path);
    if (flock(temporary.File.Number(), LOCK_EX) != 0) {
        const int error = errno;
        if (!temporary.Name.empty()) unlinkat(folder, temporary.Name.c_str(), 0);
        Fail(path, error);
    }
    return temporary;
}

/// Gives a file made without a name the first free one: through /proc, or where that isn't mounted, by the file
/// itself, which needs a privilege.
void Name(int folder, const fs::path& path, Temporary& temporary) {
    if (!temporary.Name.empty()) return;
    const int file = temporary.File.Number();
    const std::string self = fmt::format("/proc/self/fd/{}", file);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = TemporaryName(path.filename(), attempt);
        if (linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            (errno == ENOENT && linkat(file, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)) {
            temporary.Name = std::move(name);
            return;
        }
        if (errno != EEXIST) break;
    }
    Fail(path);
}

void WriteAll(int file, std::string_view content, const fs::path& path) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail(path);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// After a crash at any point, `path` holds either its old or its new content.
void WriteAtomically(const fs::path& path, const std::string& content, const SettingsStore::StepHook& beforeEachStep) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const FileDescriptor folder = OpenFolder(path);
    if (!folder) Fail(path);
    Step(beforeEachStep, "write");
    Temporary temporary = CreateTemporary(folder.Number(), path);
    try {
        WriteAll(temporary.File.Number(), content, path);
        Name(folder.Number(), path, temporary);
        Step(beforeEachStep, "sync");
        if (fsync(temporary.File.Number()) != 0) Fail(path);
        Step(beforeEachStep, "rename");
        if (renameat(folder.Number(), temporary.Name.c_str(), folder.Number(), path.filename().c_str()) != 0) {
            Fail(path);
        }
    } catch (...) {
        if (!temporary.Name.empty()) unlinkat(folder.Number(), temporary.Name.c_str(), 0);
        throw;
    }
    // Without it, a crash may still bring the old content back, whole.
    fsync(folder.Number());
}

/// A temporary file that `WriteAtomically` was killed over, held locked while it is taken up or removed, so that a
/// start beside this one leaves it alone.
struct Abandoned {
    std::int64_t Time = 0;
    std::string Name;
    FileDescriptor File;
};

/// Those of the folder, the newest first. A temporary file that its writer still holds is in use, whatever its name.
std::vector<Abandoned> AbandonedTemporaries(int folder, const fs::path& path) {
    std::vector<Abandoned> found;
    std::error_code ignored;
    for (const fs::path& entry : fs::directory_iterator(path.has_parent_path() ? path.parent_path() : ".", ignored)) {
        if (entry.extension() != ".tmp" || entry.stem().stem() != path.filename()) continue;
        const std::string name = entry.filename();
        FileDescriptor file(openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat status{};
        if (!file || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0) continue;
        const std::int64_t time = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
        found.push_back({time, name, std::move(file)});
    }
    std::ranges::sort(found, std::greater{}, &Abandoned::Time);
    return found;
}

/// Beside the save that it would have replaced, an abandoned temporary file is litter. Without the save, the newest
/// is the best there is of it and takes its place: a first save killed before its rename leaves just that.
void TakeUpAbandonedTemporaries(const fs::path& path) {
    const FileDescriptor folder = OpenFolder(path);
    if (!folder) return;
    const std::string file = path.filename();
    const std::vector<Abandoned> abandoned = AbandonedTemporaries(folder.Number(), path);
    if (!abandoned.empty() && !Exists(folder.Number(), file)) {
        const std::string& newest = abandoned.front().Name;
        // A second name, which fails where a game that has just started on the same folder has saved meanwhile.
        bool isTaken = linkat(folder.Number(), newest.c_str(), folder.Number(), file.c_str(), 0) == 0;
        if (!isTaken && errno != EEXIST) {
            isTaken = renameat(folder.Number(), newest.c_str(), folder.Number(), file.c_str()) == 0;
        }
        if (isTaken) {
            Base::Log::Warning("[SettingsStore] The save was missing and was taken from {}, which a killed save left",
                               (path.parent_path() / newest).string());
        }
    }
    for (const Abandoned& temporary : abandoned) unlinkat(folder.Number(), temporary.Name.c_str(), 0);
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    try {
        return Base::ReadFile(path, SettingsStore::kMaxFileSize);
    } catch (const Base::Error&) {
        return std::nullopt;
    }
}

}  // namespace

SettingsStore::SettingsStore(fs::path file, StepHook beforeEachStep)
    : _file(std::move(file)), _beforeEachStep(std::move(beforeEachStep)) {
    TakeUpAbandonedTemporaries(*_file);
    if (!Exists(AT_FDCWD, *_file)) return;

    _damage = ReadFile();
    _hasUnsavedChanges = _damage.has_value();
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
        if (_damage) KeepDamagedFile();
        std::string content;
        for (const auto& [key, value] : _values) content += ToLine(key, value);
        if (content.size() > kMaxFileSize) {
            throw Base::Error(
                fmt::format("{}: would be larger than {}", _file->string(), Base::SizeText(kMaxFileSize)));
        }
        WriteAtomically(*_file, content, _beforeEachStep);
        _hasUnsavedChanges = false;
    });
}

/// Takes every record that can be read; what is wrong with the file, if anything is.
std::optional<std::string> SettingsStore::ReadFile() {
    std::string content;
    try {
        content = Base::ReadFile(*_file, kMaxFileSize);
    } catch (const Base::Error& error) {
        return error.what();
    }

    int damagedLines = 0;
    for (std::size_t start = 0, end = 0; start < content.size(); start = end + 1) {
        end = std::min(content.find('\n', start), content.size());
        if (end == start) continue;
        try {
            const Json record = Base::ParseJson<Json>(std::string_view(content).substr(start, end - start));
            _values.insert_or_assign(record.at("key").get<std::string>(), ValueOf(record));
        } catch (const std::exception&) {
            ++damagedLines;
        }
    }
    if (damagedLines == 0) return std::nullopt;
    _damagedText = std::move(content);
    return fmt::format("lines that can't be read: {}", damagedLines);
}

/// Gives the damaged file a second name, or failing that makes a copy, so that it outlives the save that replaces it.
/// A start that was killed after this may have kept it already. The name is the file's own, so a link or a special
/// file in its place is kept as it is.
void SettingsStore::KeepDamagedFile() {
    const std::string file = _file->filename();
    const FileDescriptor folder = OpenFolder(*_file);
    if (!folder) Fail(*_file);
    fs::path kept;
    for (int number = 1; kept.empty(); ++number) {
        const std::string name = fmt::format("{}.damaged-{}", file, number);
        const fs::path path = _file->parent_path() / name;
        if (Exists(folder.Number(), name)) {
            if (_damagedText && TryReadFile(path) == _damagedText) kept = path;
            continue;
        }
        Step(_beforeEachStep, "link");
        if (linkat(folder.Number(), file.c_str(), folder.Number(), name.c_str(), 0) != 0) {
            if (errno == EEXIST) continue;
            if (!_damagedText) Fail(path);
            WriteAtomically(path, *_damagedText, _beforeEachStep);
        }
        kept = path;
    }
    Base::Log::Error("[SettingsStore] The save is damaged ({}) and was kept as {}; {} values were recovered", *_damage,
                     kept.string(), _values.size());
    _damage.reset();
}

}  // namespace Platform
