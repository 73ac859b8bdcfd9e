/*
 * Turns log calls into single text lines and hands them to a sink. INFO and DEBUG calls must pass
 * the level test, errors and warnings skip it, and the calls with three texts first merge them
 * through the subclass's Join. All of them end in WriteLine.
 */
#include "framework/logging/console_logger.h"

#include <cstdio>

#include "base/time_source.h"

namespace Velmor {

void LineLogger::Error(std::string_view message) {
    WriteLine(Base::Log::Level::Error, "ERROR", message);
}

void LineLogger::Error(const std::exception& error) {
    Error(error.what());
}

void LineLogger::LogInfo(std::string_view message) {
    if (IsEnabled(LogLevel::Info)) WriteLine(Base::Log::Level::Info, "INFO", message);
}

void LineLogger::LogDebug(std::string_view message) {
    if (IsEnabled(LogLevel::Debug)) WriteLine(Base::Log::Level::Warning, "DEBUG", message);
}

void LineLogger::LogInfo(std::string_view sourceName, std::string_view action, std::string_view message) {
    // Join runs before the level is tested, so its cost, or its exception, comes even when INFO
    // lines are off.
    LogInfo(Join(sourceName, action, message));
}

void LineLogger::LogWarning(std::string_view sourceName, std::string_view action, std::string_view message) {
    Error(sourceName, action, message);
}

void LineLogger::LogWarning(std::string_view message) {
    Error(message);
}

void LineLogger::Error(std::string_view sourceName, std::string_view action, std::string_view message) {
    Error(Join(sourceName, action, message));
}

bool LineLogger::IsEnabled(LogLevel bit) const {
    // Read once, so that both sides compare the same value while another thread sets the level. At
    // Debug, 2 | 1 gives 3, not 2, so INFO is off; at Info | Debug, 3 | 1 stays 3.
    const LogLevel level = _logLevel;
    return (level | bit) == level;
}

void LineLogger::WriteLine(Base::Log::Level channel, std::string_view label, std::string_view message) const {
    const auto tickCount = static_cast<std::int32_t>(Base::Time::Elapsed() / std::chrono::milliseconds(1));
    _sink(channel, fmt::format("{}|{} {}: {}", Base::Time::UtcNow().ToString(), tickCount, label, message));
}

ConsoleLogger::ConsoleLogger(std::string prefix, LogLevel logLevel)
    : LineLogger(logLevel, [prefix = std::move(prefix)](Base::Log::Level, std::string_view line) {
          // A single fwrite carries prefix, line and newline, which keeps the lines of several
          // threads from mixing.
          const std::string text = fmt::format("{}{}\n", prefix, line);
          std::fwrite(text.data(), 1, text.size(), stdout);
          std::fflush(stdout);
      }) {}

std::string ConsoleLogger::Join(std::string_view sourceName, std::string_view action, std::string_view message) const {
    return fmt::format("{}.{}: {}", sourceName, action, message);
}

}  // namespace Velmor

std::string Code::Network::AppConsoleLogger::Join(std::string_view, std::string_view, std::string_view) const {
    throw Base::NotImplementedError();
}
