#include "base/files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <fmt/core.h>

#include "base/errors.h"

namespace Base {

std::string AssetsPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::string ReadFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string content;
    char block[16384];
    while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
        content.append(block, std::fread(block, 1, sizeof block, file.get()));
    }
    if (!file || std::ferror(file.get()))
        throw Error(fmt::format("{}: {}", path, std::generic_category().message(errno)));
    return content;
}

}  // namespace Base
