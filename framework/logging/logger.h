#pragma once

#include <exception>
#include <memory>
#include <string_view>

namespace Velmor {

/// Bits: `Debug` alone leaves out INFO lines. Errors and warnings are always written.
enum class LogLevel : int { Error = 0, Info = 1, Debug = 2 };

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<int>(a) | static_cast<int>(b));
}

/// Where the framework, the room rules and the network client report. Safe from any thread.
class IVelmorLogger : public std::enable_shared_from_this<IVelmorLogger> {
public:
    virtual ~IVelmorLogger() = default;

    virtual void Error(std::string_view message) = 0;
    virtual void Error(const std::exception& error) = 0;
    virtual void LogInfo(std::string_view message) = 0;
    virtual void LogDebug(std::string_view message) = 0;
    virtual void LogInfo(std::string_view sourceName, std::string_view action, std::string_view message) = 0;
    virtual void LogWarning(std::string_view sourceName, std::string_view action, std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void Error(std::string_view sourceName, std::string_view action, std::string_view message) = 0;

    void Info(std::string_view message) { LogInfo(message); }
    void Info(std::string_view sourceName, std::string_view action, std::string_view message) {
        LogInfo(sourceName, action, message);
    }
    void Warning(std::string_view message) { LogWarning(message); }
    void Warning(std::string_view sourceName, std::string_view action, std::string_view message) {
        LogWarning(sourceName, action, message);
    }
    void Debug(std::string_view message) { LogDebug(message); }

    /// For work on the thread pool, which may still be running when its owner is gone. It keeps a logger that was
    /// made by `make_shared` alive; any other logger has to outlive that work, as it does under a manual clock.
    std::shared_ptr<IVelmorLogger> Retain() { return {weak_from_this().lock(), this}; }
};

}  // namespace Velmor
