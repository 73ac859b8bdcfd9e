#pragma once

#include <cstddef>
#include <string>

namespace Base {

/// The `assets` folder that lies beside the running program's `bin` folder, whatever the working folder.
std::string AssetsPath();

/// A whole file, which must be a regular file of at most `maxSize` bytes. It is opened without waiting, so that a
/// FIFO or a device in its place fails at once instead of holding the caller. Raises `Error`, a line that names the
/// file, when it can't be read.
std::string ReadFile(const std::string& path, std::size_t maxSize);

/// "64 KiB", "4 MiB": a size limit as an error names it.
std::string SizeText(std::size_t bytes);

}  // namespace Base
