#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "base/files.h"
#include "base/guid.h"

namespace Base {

/// A new, empty folder that goes away with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() { std::filesystem::create_directory(_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    void Write(std::string_view name, std::string_view content) const { std::ofstream(_path / name) << content; }
    /// A file of at most 16 MiB.
    std::string Read(std::string_view name) const { return ReadFile(_path / name, 16 << 20); }

private:
    std::filesystem::path _path = std::filesystem::temp_directory_path() / ("ridiver-" + Guid::NewGuid().ToString());
};

}  // namespace Base
