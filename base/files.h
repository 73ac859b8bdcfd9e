#pragma once

#include <string>

namespace Base {

/// The `assets` folder that lies beside the running program's `bin` folder, whatever the working folder.
std::string AssetsPath();

/// A whole file. Raises `Error` naming the file when it can't be read.
std::string ReadFile(const std::string& path);

}  // namespace Base
