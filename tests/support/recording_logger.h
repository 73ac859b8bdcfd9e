#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "framework/logging/console_logger.h"

namespace Testing {

/// A framework logger that keeps its error lines, without their time stamps. Safe from any thread.
class RecordingLogger final : public Velmor::LineLogger {
public:
    RecordingLogger()
        : LineLogger(Velmor::LogLevel::Error, [this](Base::Log::Level, std::string_view line) {
              const std::scoped_lock lock(_mutex);
              _errors.emplace_back(line.substr(line.find(": ") + 2));
          }) {}

    std::vector<std::string> Errors() const {
        const std::scoped_lock lock(_mutex);
        return _errors;
    }

    /// The errors since the last call, one per line.
    std::string TakeErrors() {
        const std::scoped_lock lock(_mutex);
        std::string text;
        for (const std::string& error : std::exchange(_errors, {})) text += (text.empty() ? "" : "\n") + error;
        return text;
    }

private:
    std::string Join(std::string_view sourceName, std::string_view action, std::string_view message) const override {
        return fmt::format("{}.{}: {}", sourceName, action, message);
    }

    mutable std::mutex _mutex;
    std::vector<std::string> _errors;
};

}  // namespace Testing
