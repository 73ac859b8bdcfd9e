/*
 * Reads whole files under a size limit and words the errors for it. `ReadFile` checks the size
 * reported at opening, then counts what it really reads, since the two can differ. The descriptor
 * closes itself on each way out, throwing included.
 */
#include "base/files.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"

namespace Base {
namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw Error(fmt::format("{}: {}", path, std::generic_category().message(error)));
}

[[noreturn]] void FailTooLarge(const std::string& path, std::size_t maxSize) {
    throw Error(fmt::format("{}: larger than {}", path, SizeText(maxSize)));
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (_number >= 0) close(_number);
}

std::string AssetsPath() {
    // A program at /opt/game/bin/server gets /opt/game/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::string ReadFile(const std::string& path, std::size_t maxSize) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) Fail(path, errno);
    struct stat status{};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the path
    // is replaced meanwhile.
    if (fstat(file.Number(), &status) != 0) Fail(path, errno);
    if (!S_ISREG(status.st_mode)) throw Error(fmt::format("{}: not a regular file", path));
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize) FailTooLarge(path, maxSize);

    // The size may change while it is read: one byte more than the limit tells that it grew past it.
    std::string content(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        // A full buffer doubles, to at least 16384 bytes but never past the limit plus one. With a
        // limit of 10 and a reported size of 0, it goes from 1 byte to 11.
        if (length == content.size()) {
            if (length > maxSize) FailTooLarge(path, maxSize);
            content.resize(std::min(maxSize + 1, std::max<std::size_t>(length * 2, 16384)));
        }
        const ssize_t read = ::read(file.Number(), content.data() + length, content.size() - length);
        // A signal interrupted the call before it read anything, so it is repeated.
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) Fail(path, errno);
        if (read == 0) break;
        length += static_cast<std::size_t>(read);
    }
    if (length > maxSize) FailTooLarge(path, maxSize);
    content.resize(length);
    return content;
}

std::string SizeText(std::size_t bytes) {
    // Only exact multiples use the larger unit, so no limit is rounded: 65536 gives "64 KiB", 1536
    // stays "1536 bytes".
    if (bytes >= 1 << 20 && bytes % (1 << 20) == 0) return fmt::format("{} MiB", bytes >> 20);
    if (bytes >= 1 << 10 && bytes % (1 << 10) == 0) return fmt::format("{} KiB", bytes >> 10);
    return fmt::format("{} bytes", bytes);
}

}  // namespace Base
