#pragma once

#include <atomic>
#include <string>

#include "base/log.h"
#include "framework/logging/logger.h"

namespace Velmor {

/// Writes "date|ticks LEVEL: message" lines. A warning is written as an ERROR line.
class LineLogger : public IVelmorLogger {
public:
    void Error(std::string_view message) override;
    void Error(const std::exception& error) override;
    void LogInfo(std::string_view message) override;
    void LogDebug(std::string_view message) override;
    void LogInfo(std::string_view sourceName, std::string_view action, std::string_view message) override;
    void LogWarning(std::string_view sourceName, std::string_view action, std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void Error(std::string_view sourceName, std::string_view action, std::string_view message) override;

    void SetLogLevel(LogLevel logLevel) { _logLevel = logLevel; }

protected:
    LineLogger(LogLevel logLevel, Base::Log::Sink sink) : _logLevel(logLevel), _sink(std::move(sink)) {}

private:
    /// The message of the operations that take three texts.
    virtual std::string Join(std::string_view sourceName, std::string_view action, std::string_view message) const = 0;

    bool IsEnabled(LogLevel bit) const;
    void WriteLine(Base::Log::Level channel, std::string_view label, std::string_view message) const;

    std::atomic<LogLevel> _logLevel;
    const Base::Log::Sink _sink;
};

/// Logs to standard output, with a prefix on every line.
class ConsoleLogger final : public LineLogger {
public:
    ConsoleLogger(std::string prefix, LogLevel logLevel);

private:
    std::string Join(std::string_view sourceName, std::string_view action, std::string_view message) const override;
};

}  // namespace Velmor

namespace Code::Network {

/// The client's logger, to the game's console. The operations that take three texts raise `NotImplementedError`.
class AppConsoleLogger final : public Velmor::LineLogger {
public:
    explicit AppConsoleLogger(Velmor::LogLevel logLevel, Base::Log::Sink sink = &Base::Log::Write)
        : LineLogger(logLevel, std::move(sink)) {}

private:
    std::string Join(std::string_view sourceName, std::string_view action, std::string_view message) const override;
};

}  // namespace Code::Network
