#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace Base {

/// The `assets` folder that lies beside the running program's `bin` folder, whatever the working folder.
std::string AssetsPath();

/// A whole file, which must be a regular file of at most `maxSize` bytes. It is opened without waiting, so that a
/// FIFO or a device in its place fails at once instead of holding the caller. Raises `Error`, a line that names the
/// file, when it can't be read.
std::string ReadFile(const std::string& path, std::size_t maxSize);

/// Owns an open file's number, and closes it at the end. Empty, as a failed `open` leaves it, when the number is
/// negative.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int number) : _number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _number(other._number) { other._number = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~FileDescriptor();

    int Number() const { return _number; }
    explicit operator bool() const { return _number >= 0; }

private:
    int _number = -1;
};

/// "64 KiB", "4 MiB": a size limit as an error names it.
std::string SizeText(std::size_t bytes);

}  // namespace Base
