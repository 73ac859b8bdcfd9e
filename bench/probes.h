#pragma once

#include <span>
#include <string>

namespace Bench {

/// Starting time and memory belong to a whole process, so the program starts itself again with this first argument.
inline constexpr std::string_view kProbeOption = "--probe";

/// The body of such a process. It prints its findings, one a line.
void RunProbe(std::span<const std::string> arguments);

}  // namespace Bench
