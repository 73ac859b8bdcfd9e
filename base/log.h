#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/errors.h"

/// The process's console. Safe from any thread.
namespace Base::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every later line to `sink` (an empty one means standard error) and returns the previous sink.
Sink Redirect(Sink sink);

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled, as an error that happened in `context`.
void CurrentError(std::string_view context) noexcept;

/// Runs `work` and logs what it raises: for loops that must go on, and for destructors.
template <class Work>
void Guarded(std::string_view context, Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        CurrentError(context);
    }
}

}  // namespace Base::Log
